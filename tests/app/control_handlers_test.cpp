// The control window's handlers and the F4 toggle, against the panel double and a fake desktop.
#include "app/control_handlers.h"

#include <gtest/gtest.h>

#include "autoplay/elimination_tick.h"
#include "support/board_pixels.h"
#include "support/board_text.h"
#include "support/fake_control_panel.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardPixels;
using testing::boardToText;
using testing::FakeControlPanel;
using testing::FakeDesktop;

class Handlers : public ::testing::Test {
 protected:
  Handlers() {
    panel.onTextChanged = [this](Control c) {
      ++textChanged[c];
      if (c == Control::编辑框2) handlers.onSpeedTextChanged();
    };
  }

  // The user typing or pasting into the speed box: the text changes, then its event fires.
  void enterSpeed(const std::string& text) { panel.setText(Control::编辑框2, text); }

  ProgramState state;
  FakeDesktop desktop;
  FakeControlPanel panel;
  ControlWindowHandlers handlers{state, desktop.platform, panel};
  std::map<Control, int> textChanged;
};

struct SpeedCase {
  const char* speed;
  const char* seconds;
  int slider;
};

TEST_F(Handlers, SpeedTextDrivesSecondsAndSlider) {
  const SpeedCase cases[] = {
      {"250", "0.25", 250}, {"abc", "0", 1},       {"9999", "9.999", 1000}, {"1", "0.001", 1},
      {"1000", "1", 1000},  {"12ab", "0.012", 12}, {"-5", "-0.005", 1},     {"", "0", 1},
      {"1e3", "1", 1},      {"0", "0", 1},
  };
  for (const SpeedCase& c : cases) {
    enterSpeed(c.speed);
    EXPECT_EQ(panel.text(Control::编辑框1), c.seconds) << c.speed;
    EXPECT_EQ(panel.sliderPosition(), c.slider) << c.speed;
    EXPECT_EQ(panel.text(Control::编辑框2), c.speed);
  }
}

TEST_F(Handlers, SliderMoveWritesTheSpeedWhichUpdatesTheSeconds) {
  panel.slider = 37;
  handlers.onSliderPositionChanged();
  EXPECT_EQ(panel.text(Control::编辑框2), "37");
  EXPECT_EQ(panel.text(Control::编辑框1), "0.037");
  EXPECT_EQ(panel.sliderPosition(), 37);
  // The same position again still rewrites the box and fires its event once more.
  handlers.onSliderPositionChanged();
  EXPECT_EQ(textChanged[Control::编辑框2], 2);
}

TEST_F(Handlers, FastButtonSetsTheFastestSpeed) {
  handlers.onFastButtonClicked();
  EXPECT_EQ(panel.text(Control::编辑框2), "1");
  EXPECT_EQ(panel.text(Control::编辑框1), "0.001");
  EXPECT_EQ(panel.sliderPosition(), 1);
}

TEST_F(Handlers, TestButtonTogglesTheTimerAndNothingElse) {
  state.gameRect = {1, 2, 3, 4};
  handlers.onTestClicked();
  EXPECT_EQ(panel.timerPeriod(), 1000);
  handlers.onTestClicked();
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.log, (std::vector<std::string>{"period 1000", "period 0"}));
  EXPECT_EQ(state.gameRect, (GameRect{1, 2, 3, 4}));
}

TEST_F(Handlers, CreationRegistersF4AndTheCaptionTellsWhenItIsTaken) {
  handlers.onCreated();
  EXPECT_EQ(state.hotkeyId, 33001);
  EXPECT_EQ(panel.caption(), kInitialCaption);

  panel.hotkeyResult = 0;
  handlers.onCreated();
  EXPECT_EQ(state.hotkeyId, 0);
  EXPECT_EQ(panel.caption(), kHotkeyTakenCaption);
}

const std::vector<std::string> kStartLog = {"period 1000",     "disable 按钮3",
                                            "disable 编辑框1", "disable 编辑框2",
                                            "disable 滑块条1", "caption 已经开始自动点击"};
const std::vector<std::string> kStopLog = {
    "enable 按钮3",   "enable 编辑框1",           "enable 编辑框2",
    "enable 滑块条1", "caption 已经停止自动点击", "period 0"};

class Toggle : public Handlers {
 protected:
  void SetUp() override {
    state.hotkeyId = 33001;
    shown = boardFromText({"AB.BA", "", "C.....C"});
    game = desktop.addWindow(
        testing::titledWindow("Vellomark", {100, 50, 900, 650}, boardPixels(shown)));
  }
  void press(std::int32_t id = 33001) {
    panel.log.clear();
    handlers.onHotkeyFeedback(id, 0);
  }
  // The board the model holds, drawn with the first-seen type numbers.
  std::string modelText() {
    std::string out;
    for (int n = 1; n <= TileBoard::kCells; ++n)
      out += std::to_string(state.board.cell(n).typeId) + ' ';
    return out;
  }

  TileBoard shown;
  WindowHandle game = 0;
};

TEST_F(Toggle, FirstPressReadsTheBoardAndStarts) {
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.gameWindow, game);
  EXPECT_EQ(state.gameRect, (GameRect{100, 50, 900, 650}));
  EXPECT_EQ(state.board.typeAt(1, 1), 1);
  EXPECT_EQ(state.board.typeAt(2, 1), 2);
  EXPECT_EQ(state.board.typeAt(3, 1), 0);
  EXPECT_EQ(state.board.typeAt(4, 1), 2);
  EXPECT_EQ(state.board.typeAt(5, 1), 1);
  EXPECT_EQ(state.board.typeAt(7, 3), 3);
}

TEST_F(Toggle, SecondPressRereadsTheBoardAndStops) {
  press();
  state.board.cell(1).typeId = 0;  // the model moved on while playing
  desktop.snapshots = 0;
  press();
  EXPECT_EQ(panel.log, kStopLog);
  EXPECT_EQ(desktop.snapshots, 1);
  EXPECT_EQ(state.board.typeAt(1, 1), 1);
  EXPECT_EQ(state.guardedWindow, 0);
}

TEST_F(Toggle, PressAfterAutoStopStartsAFreshRun) {
  press();
  for (int i = 0; i < 10 && panel.timerPeriod() != 0; ++i) handlers.onTimerTick();
  ASSERT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.board.typeAt(1, 1), 1);
}

TEST_F(Toggle, SpeedThatBeginsWithDigitsStartsAtThatPeriod) {
  panel.texts[Control::编辑框2] = "12abc";
  press();
  EXPECT_EQ(panel.timerPeriod(), 12);
  EXPECT_EQ(panel.caption(), kStartedCaption);
}

TEST_F(Toggle, SpeedOfZeroOrLessDoesNotClaimAStart) {
  for (const char* speed : {"0", "", "abc", "-5", "-"}) {
    panel.texts[Control::编辑框2] = speed;
    press();
    EXPECT_EQ(panel.timerPeriod(), 0) << speed;
    EXPECT_EQ(panel.caption(), kBadSpeedCaption) << speed;
    for (Control c : {Control::编辑框1, Control::编辑框2, Control::滑块条1})
      EXPECT_TRUE(panel.isEnabled(c)) << speed;
  }
  panel.texts[Control::编辑框2] = "1000";
  press();
  EXPECT_EQ(panel.log, kStartLog);
}

TEST_F(Toggle, ForeignIdentifierOnlyRereadsTheBoard) {
  press(33002);
  EXPECT_TRUE(panel.log.empty());
  EXPECT_EQ(desktop.snapshots, 1);
  EXPECT_EQ(state.board.typeAt(1, 1), 1);
}

TEST_F(Toggle, MinimisedGameIsNeitherReadNorStarted) {
  desktop.window(game)->minimised = true;
  desktop.window(game)->rect = {-32000, -32000, -31840, -31969};
  press();
  EXPECT_EQ(desktop.snapshots, 0);
  EXPECT_TRUE(state.emptyTileImage.empty());
  EXPECT_EQ(boardToText(state.board), boardToText(TileBoard{}));
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_NE(panel.caption(), kStartedCaption);
  EXPECT_TRUE(panel.isEnabled(Control::编辑框2));

  // Restored, it plays; minimised again, the press still stops the run.
  desktop.window(game)->minimised = false;
  desktop.window(game)->rect = {100, 50, 900, 650};
  press();
  ASSERT_EQ(panel.log, kStartLog);
  desktop.window(game)->minimised = true;
  const std::string model = modelText();
  press();
  EXPECT_EQ(panel.log, kStopLog);
  EXPECT_EQ(modelText(), model);
}

TEST_F(Toggle, WithoutAGameWindowTheWholeScreenIsPlayedUnguarded) {
  desktop.removeWindow(game);
  desktop.screenPixels = boardPixels(shown);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.gameWindow, 0);
  EXPECT_EQ(state.gameRect, GameRect{});
  EXPECT_EQ(state.guardedWindow, 0);
  handlers.onTimerTick();
  // The As at (1, 1) and (5, 1) meet through row 2, before the Bs are tried.
  EXPECT_EQ(desktop.clicks(), (std::vector<std::pair<int, int>>{{29, 197}, {153, 197}}));
}

TEST_F(Toggle, MovingTheGameDuringPlayStopsWithoutAClick) {
  press();
  handlers.onTimerTick();
  ASSERT_EQ(desktop.clicks().size(), 2u);
  desktop.window(game)->rect = {300, 50, 1100, 650};
  panel.log.clear();
  handlers.onTimerTick();
  EXPECT_EQ(desktop.clicks().size(), 2u);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_TRUE(panel.isEnabled(Control::编辑框2));
}

}  // namespace
}  // namespace autoplayer
