// The control window's handlers and the F4 toggle, against the panel double and a fake desktop.
#include "app/control_handlers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/captions.h"
#include "app/control_table.h"
#include "support/board_pixels.h"
#include "support/board_text.h"
#include "support/fake_control_panel.h"
#include "support/fake_desktop.h"
#include "support/inline_planning.h"
#include "support/speed_cases.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardPixels;
using testing::boardToText;
using testing::FakeControlPanel;
using testing::FakeDesktop;
using Clicks = std::vector<std::pair<int, int>>;

constexpr ControlId k编辑框1 = control("编辑框1");
constexpr ControlId k编辑框2 = control("编辑框2");
constexpr ControlId k滑块条1 = control("滑块条1");

// The planning box 选择框2 and the checking box 选择框3 go with the four speed controls, after
// them.
const std::vector<std::string> kStartLog = {
    "period 1000",     "disable 按钮3",   "disable 编辑框1", "disable 编辑框2",
    "disable 滑块条1", "disable 选择框2", "disable 选择框3", "caption 已经开始自动点击"};

// A stop, however the run ended: the timer stopped, the four speed controls and the two boxes read
// at a start enabled, the caption; each once and nothing else, in whatever order.
::testing::AssertionResult stoppedWith(const std::vector<std::string>& log,
                                       const std::string& caption) {
  const std::multiset<std::string> expected = {
      "period 0",       "enable 按钮3",   "enable 编辑框1", "enable 编辑框2",
      "enable 滑块条1", "enable 选择框2", "enable 选择框3", "caption " + caption};
  if (std::multiset<std::string>(log.begin(), log.end()) == expected)
    return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure() << "the panel saw:";
  for (const std::string& entry : log) failure << "\n  " << entry;
  return failure;
}

class Handlers : public ::testing::Test {
 protected:
  Handlers() {
    panel.onTextChanged = [this](ControlId c) {
      ++textChanged[c];
      handlers.textChanged(c);
    };
  }

  // The user typing or pasting into the speed box: the text changes, then its event fires.
  void enterSpeed(const std::string& text) { panel.setText(k编辑框2, text); }

  ProgramState state;
  FakeDesktop desktop;
  FakeControlPanel panel{kControlTable};
  testing::InlinePlanning planning{desktop};
  ControlWindowHandlers handlers{state, desktop.platform, panel, planning};
  std::map<ControlId, int> textChanged;
};

TEST_F(Handlers, SpeedTextDrivesSecondsAndSlider) {
  for (const testing::SpeedCase& c : testing::kSpeedCases) {
    enterSpeed(c.speed);
    EXPECT_EQ(panel.text(k编辑框1), c.seconds) << c.speed;
    EXPECT_EQ(panel.sliderPosition(k滑块条1), c.slider) << c.speed;
    EXPECT_EQ(panel.text(k编辑框2), c.speed);
  }
}

TEST_F(Handlers, SliderMoveWritesTheSpeedWhichUpdatesTheSeconds) {
  panel.moveSlider(k滑块条1, 37);
  handlers.positionChanged(k滑块条1);
  EXPECT_EQ(panel.text(k编辑框2), "37");
  EXPECT_EQ(panel.text(k编辑框1), "0.037");
  EXPECT_EQ(panel.sliderPosition(k滑块条1), 37);
  // The same position again still rewrites the box and fires its event once more.
  handlers.positionChanged(k滑块条1);
  EXPECT_EQ(textChanged[k编辑框2], 2);
}

TEST_F(Handlers, FastButtonSetsTheFastestSpeed) {
  handlers.clicked(control("按钮3"));
  EXPECT_EQ(panel.text(k编辑框2), "1");
  EXPECT_EQ(panel.text(k编辑框1), "0.001");
  EXPECT_EQ(panel.sliderPosition(k滑块条1), 1);
}

TEST_F(Handlers, TestButtonTogglesTheTimerAndNothingElse) {
  state.gameRect = {1, 2, 3, 4};
  handlers.clicked(control("按钮7"));
  EXPECT_EQ(panel.timerPeriod(), 1000);
  handlers.clicked(control("按钮7"));
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.log, (std::vector<std::string>{"period 1000", "period 0"}));
  EXPECT_EQ(state.gameRect, (GameRect{1, 2, 3, 4}));
}

TEST_F(Handlers, TickBeforeAnyBoardWasReadClicksNothingAndAutoStops) {
  handlers.clicked(control("按钮7"));
  panel.log.clear();
  handlers.timerTick();
  EXPECT_TRUE(desktop.events.empty());
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
}

TEST_F(Handlers, CreationReadsTheScreenOnceButKeepsNothingOfIt) {
  // A screen whose every cell area is plain: an analysis of it would learn the empty picture.
  desktop.screenPixels = boardPixels(TileBoard{});
  handlers.created();
  EXPECT_EQ(desktop.snapshots, 1);
  EXPECT_TRUE(state.emptyTileImage.empty());
  EXPECT_FALSE(state.screenImage.hasPicture());
  EXPECT_EQ(state.typeCounter, 0);
  for (int n = 1; n <= kVellomarkCells; ++n) ASSERT_TRUE(state.board.cell(n).image.empty());
  EXPECT_TRUE(desktop.clicks().empty());
}

TEST_F(Handlers, CreationRegistersF4ForTheHotkeyLabelAndTheCaptionTellsWhenItIsTaken) {
  handlers.created();
  EXPECT_EQ(state.hotkeyId, 33001);
  EXPECT_EQ(panel.hotkeyRegistrations, std::vector<std::string>{"key 115 feedback 标签1"});
  EXPECT_EQ(panel.caption(), "Vellomark 自动点击 - F4开始/停止");

  panel.hotkeyResult = 0;
  handlers.created();
  EXPECT_EQ(state.hotkeyId, 0);
  EXPECT_EQ(panel.caption(), kHotkeyTakenCaption);
}

TEST_F(Handlers, AStartKeyAnotherProgramHoldsGivesWayToTheFirstFreeOfF6F7AndF8) {
  const std::string instructions = kControlTable[control("标签2")].text;
  const struct {
    int chosen;
    std::set<unsigned> held;  // virtual keys: F4 0x73, F6 0x75, F7 0x76, F8 0x77, F9 0x78
    std::vector<unsigned> tried;
    std::int32_t id;
    std::string caption;
    const char* instructedKey;  // the key the instructions name
  } cases[] = {
      {4, {}, {0x73}, 33001, kInitialCaption, "F4"},
      {4, {0x73}, {0x73, 0x75}, 33002, "F4 已被占用，请用 F6 开始和停止", "F6"},
      {4,
       {0x73, 0x75, 0x76},
       {0x73, 0x75, 0x76, 0x77},
       33004,
       "F4 已被占用，请用 F8 开始和停止",
       "F8"},
      {4, {0x73, 0x75, 0x76, 0x77}, {0x73, 0x75, 0x76, 0x77}, 0, kHotkeyTakenCaption, "F4"},
      {9, {}, {0x78}, 33001, "Vellomark 自动点击 - F9开始/停止", "F9"},
      {9, {0x78}, {0x78, 0x75}, 33002, "F9 已被占用，请用 F6 开始和停止", "F6"},
      {6, {0x75, 0x76, 0x77}, {0x75, 0x76, 0x77}, 0, "F6已被其他程序占用，热键不可用", "F4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FunctionKey{c.chosen}.name() + " chosen, " + std::to_string(c.held.size()) +
                 " keys held");
    FakeControlPanel fresh{kControlTable};
    fresh.keysHeldElsewhere = c.held;
    ProgramState freshState;
    ControlWindowHandlers h{freshState, desktop.platform, fresh, planning, FunctionKey{c.chosen}};
    h.created();
    std::vector<std::string> tried;
    for (const unsigned key : c.tried)
      tried.push_back("key " + std::to_string(key) + " feedback 标签1");
    EXPECT_EQ(fresh.hotkeyRegistrations, tried);
    EXPECT_EQ(freshState.hotkeyId, c.id);
    EXPECT_EQ(fresh.caption(), c.caption);
    std::string expected = instructions;
    for (std::size_t at = expected.find("F4"); at != std::string::npos;
         at = expected.find("F4", at + 1))
      expected.replace(at, 2, c.instructedKey);
    EXPECT_EQ(fresh.text(control("标签2")), expected);
  }
}

TEST_F(Handlers, TheKeyThatStandsInForATakenOneStartsAndStopsARun) {
  panel.keysHeldElsewhere = {0x73};
  handlers.created();
  ASSERT_EQ(state.hotkeyId, 33002);
  desktop.addWindow(
      testing::titledWindow("Vellomark", {100, 50, 900, 650}, boardPixels(boardFromText({"AA"}))));
  // F4's identifier was used up by the refused registration: nothing of ours answers to it.
  panel.log.clear();
  handlers.hotkeyFeedback(control("标签1"), 33001);
  EXPECT_TRUE(panel.log.empty());
  handlers.hotkeyFeedback(control("标签1"), 33002);
  EXPECT_EQ(panel.log, kStartLog);
  panel.log.clear();
  handlers.hotkeyFeedback(control("标签1"), 33002);
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
}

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
    handlers.hotkeyFeedback(control("标签1"), id);
  }
  void tick() {
    panel.log.clear();
    handlers.timerTick();
  }
  // The board the model holds, drawn with the first-seen type numbers.
  std::string modelText() {
    std::string out;
    for (int n = 1; n <= kVellomarkCells; ++n)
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

TEST_F(Toggle, SecondPressStopsAtOnceWithoutReadingTheBoard) {
  press();
  state.board.cell(1).typeId = 0;  // the model moved on while playing
  desktop.snapshots = 0;
  press();
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_EQ(desktop.snapshots, 0);
  EXPECT_EQ(state.board.typeAt(1, 1), 0);
  EXPECT_EQ(handlers.run().guard.kind, ClickGuard::kNone);
}

TEST_F(Toggle, TicksPlayTheBoardThenTheAutoStopEndsTheRun) {
  press();
  // The As at (1, 1) and (5, 1) meet through row 2, then the Bs, then the Cs.
  const Clicks expected = {{129, 247}, {253, 247}, {160, 247}, {222, 247}, {129, 315}, {315, 315}};
  for (int pair = 0; pair < 3; ++pair) {
    tick();
    EXPECT_TRUE(panel.log.empty()) << "pair " << pair;
  }
  EXPECT_EQ(desktop.clicks(), expected);
  tick();
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_EQ(desktop.clicks().size(), expected.size());
}

TEST_F(Toggle, WithAutoStopUncheckedTheRunGoesOnWithNothingToPlay) {
  panel.check(control("选择框1"), false);
  press();
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_TRUE(panel.log.empty());
  EXPECT_EQ(panel.timerPeriod(), 1000);
  EXPECT_EQ(desktop.clicks().size(), 6u);
}

TEST_F(Toggle, PressAfterAutoStopStartsAFreshRun) {
  press();
  for (int i = 0; i < 10 && panel.timerPeriod() != 0; ++i) tick();
  ASSERT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.board.typeAt(1, 1), 1);
}

TEST_F(Toggle, SpeedThatBeginsWithDigitsStartsAtThatPeriod) {
  panel.setText(k编辑框2, "12abc");
  press();
  EXPECT_EQ(panel.timerPeriod(), 12);
  EXPECT_EQ(panel.caption(), kStartedCaption);
}

TEST_F(Toggle, SpeedOfZeroOrLessDoesNotClaimAStart) {
  for (const char* speed : {"0", "", "abc", "-5", "-"}) {
    panel.setText(k编辑框2, speed);
    press();
    EXPECT_EQ(panel.timerPeriod(), 0) << speed;
    EXPECT_EQ(panel.caption(), kBadSpeedCaption) << speed;
    for (ControlId c : {k编辑框1, k编辑框2, k滑块条1}) EXPECT_TRUE(panel.isEnabled(c)) << speed;
  }
  panel.setText(k编辑框2, "1000");
  press();
  EXPECT_EQ(panel.log, kStartLog);
}

TEST_F(Toggle, TimerThatCannotStartDoesNotClaimARun) {
  panel.ticks.startSucceeds = false;
  press();
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.caption(), kTimerFailedCaption);
  for (ControlId c : {control("按钮3"), k编辑框1, k编辑框2, k滑块条1, control("选择框2")})
    EXPECT_EQ(panel.isEnabled(c), c != control("按钮3")) << panel.name(c);
  EXPECT_EQ(handlers.run().guard.kind, ClickGuard::kNone);

  // Once the system lets the timer run, the next press starts as usual.
  panel.ticks.startSucceeds = true;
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
  EXPECT_EQ(panel.log, std::vector<std::string>{"caption 游戏窗口已最小化，未开始自动点击"});

  // Restored, it plays; minimised again, the press still stops the run.
  desktop.window(game)->minimised = false;
  desktop.window(game)->rect = {100, 50, 900, 650};
  press();
  ASSERT_EQ(panel.log, kStartLog);
  desktop.window(game)->minimised = true;
  const std::string model = modelText();
  press();
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_EQ(modelText(), model);
}

TEST_F(Toggle, WithoutAGameWindowTheWholeScreenIsPlayedFromItsCorner) {
  desktop.removeWindow(game);
  desktop.screenPixels = boardPixels(shown);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.gameWindow, 0);
  EXPECT_EQ(state.gameRect, (GameRect{0, 0, 1280, 1024}));
  EXPECT_EQ(handlers.run().guard.kind, ClickGuard::kWholeScreen);
  tick();
  // The As at (1, 1) and (5, 1) meet through row 2, before the Bs are tried.
  EXPECT_EQ(desktop.clicks(), (Clicks{{29, 197}, {153, 197}}));
}

TEST_F(Toggle, WholeScreenRunAfterAGameWindowRunClicksWhereItRead) {
  press();
  tick();
  press();
  ASSERT_EQ(panel.caption(), kStoppedCaption);
  // The game closes; the same board, untitled, now shows at the screen's corner.
  desktop.removeWindow(game);
  desktop.screenPixels = boardPixels(shown);
  desktop.events.clear();
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(state.gameRect, (GameRect{0, 0, 1280, 1024}));
  tick();
  EXPECT_EQ(desktop.clicks(), (Clicks{{29, 197}, {153, 197}}));
}

TEST_F(Toggle, ElevatedGameIsNotStarted) {
  desktop.window(game)->elevated = true;
  press();
  EXPECT_EQ(panel.log,
            std::vector<std::string>{"caption 游戏以管理员身份运行，请以管理员身份运行本程序"});
  EXPECT_EQ(panel.timerPeriod(), 0);
  for (ControlId c : {k编辑框1, k编辑框2, k滑块条1}) EXPECT_TRUE(panel.isEnabled(c));
}

// The mouse is the user's: a run F4 started, checked or not, on the game window or on the whole
// screen, stops before its next click once the user has moved the cursor, and its own clicks
// never stop it.
struct MouseRunCase {
  const char* name;
  bool checked;
  bool wholeScreen;
};

class UsersMouse : public Toggle, public ::testing::WithParamInterface<MouseRunCase> {
 protected:
  void SetUp() override {
    Toggle::SetUp();
    panel.check(control("选择框3"), GetParam().checked);
    if (GetParam().wholeScreen) {
      desktop.removeWindow(game);
      desktop.screenPixels = boardPixels(shown);
    }
  }
  // Ticks a period apart until the run stops, `most` ticks at most; the clicks sent meanwhile.
  std::size_t tickUntilStopped(int most) {
    const std::size_t before = desktop.clicks().size();
    for (int i = 0; i < most && panel.timerPeriod() != 0; ++i) {
      tick();
      desktop.now += 1000;
    }
    return desktop.clicks().size() - before;
  }
};

TEST_P(UsersMouse, AMoveAfterF4StopsTheRunBeforeItsFirstClick) {
  desktop.cursor = {300, 20};
  press();
  ASSERT_EQ(panel.log, kStartLog);
  desktop.cursor = {340, 60};
  EXPECT_EQ(tickUntilStopped(20), 0u);
  EXPECT_TRUE(stoppedWith(panel.log, kMouseMovedStoppedCaption));
}

TEST_P(UsersMouse, AMoveBetweenTheClicksOfAPairLetsNoFurtherClickOut) {
  press();
  bool moved = false;
  desktop.onClick = [&](int, int) {
    if (moved) return;
    moved = true;
    desktop.cursor = {300, 20};
  };
  EXPECT_EQ(tickUntilStopped(20), 1u);
  EXPECT_TRUE(stoppedWith(panel.log, kMouseMovedStoppedCaption));
  // The model keeps the pair: the run did not play it.
  EXPECT_NE(state.board.typeAt(1, 1), 0);
}

TEST_P(UsersMouse, TheRunsOwnClicksNeverStopIt) {
  press();
  const std::size_t clicked = tickUntilStopped(20);
  EXPECT_GE(clicked, 6u);
  EXPECT_NE(panel.caption(), kMouseMovedStoppedCaption);
}

INSTANTIATE_TEST_SUITE_P(Runs, UsersMouse,
                         ::testing::Values(MouseRunCase{"OnTheGameWindow", false, false},
                                           MouseRunCase{"OnTheGameWindowChecked", true, false},
                                           MouseRunCase{"OnTheWholeScreen", false, true},
                                           MouseRunCase{"OnTheWholeScreenChecked", true, true}),
                         [](const ::testing::TestParamInfo<MouseRunCase>& info) {
                           return std::string(info.param.name);
                         });

// Row-major play takes the neighbouring As of row 2 and then nothing links; another order clears
// the board.
const std::vector<std::string> kRowMajorDeadEnd = {"", ".AA", "..BA", "..AB"};

class Planned : public Toggle {
 protected:
  void show(const std::vector<std::string>& rows) {
    desktop.window(game)->pixels = boardPixels(boardFromText(rows));
  }
  // Ticks until the run ends; the number of ticks that clicked a pair.
  int playToTheEnd() {
    int pairs = 0;
    for (int i = 0; i < 120 && panel.timerPeriod() != 0; ++i) {
      const std::size_t before = desktop.clicks().size();
      handlers.timerTick();
      if (desktop.clicks().size() > before) ++pairs;
    }
    return pairs;
  }
  int tilesInTheModel() { return state.board.tileCount(); }
};

TEST_F(Planned, BoxOffPlaysTheRowMajorOrder) {
  show(kRowMajorDeadEnd);
  press();
  EXPECT_EQ(playToTheEnd(), 1);
  EXPECT_EQ(desktop.clicks(), (Clicks{{160, 281}, {191, 281}}));
  EXPECT_EQ(tilesInTheModel(), 4);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
}

TEST_F(Planned, BoxOnClearsWhatTheRowMajorOrderStrands) {
  show(kRowMajorDeadEnd);
  panel.check(control("选择框2"), true);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  EXPECT_EQ(playToTheEnd(), 3);
  EXPECT_EQ(tilesInTheModel(), 0);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
}

TEST_F(Planned, BoardThatCannotBeClearedSaysSoWhenTheRunStops) {
  // C and D in the corner shut each other in; the crossed pairs can all go.
  std::vector<std::string> rows = {"CD", "DC"};
  for (std::size_t i = 1; i < kRowMajorDeadEnd.size(); ++i)
    rows.push_back(std::string(8, '.') + kRowMajorDeadEnd[i]);
  show(rows);
  panel.check(control("选择框2"), true);
  press();
  EXPECT_EQ(panel.caption(), kStartedCaption);
  EXPECT_EQ(playToTheEnd(), 3);
  EXPECT_EQ(tilesInTheModel(), 4);
  EXPECT_EQ(panel.caption(), "已经停止自动点击（此局无法全部消除）");

  // Unplanned, the same board stops with the usual caption.
  panel.check(control("选择框2"), false);
  press();
  playToTheEnd();
  EXPECT_EQ(panel.caption(), kStoppedCaption);
}

TEST_F(Planned, AnF4StopOfAnUnclearableBoardSaysSoToo) {
  show({"CD", "DC", "", "EE"});
  panel.check(control("选择框2"), true);
  press();
  press();
  EXPECT_EQ(panel.caption(), "已经停止自动点击（此局无法全部消除）");
}

TEST_F(Toggle, MovingTheGameDuringPlayStopsWithoutAClickLikeTheAutoStop) {
  press();
  tick();
  ASSERT_EQ(desktop.clicks().size(), 2u);
  desktop.window(game)->rect = {300, 50, 1100, 650};
  tick();
  EXPECT_EQ(desktop.clicks().size(), 2u);
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_EQ(handlers.run().guard.kind, ClickGuard::kNone);
}

TEST_F(Toggle, AMonitorGoneDuringPlayStopsBeforeAClickOffTheScreens) {
  press();
  tick();
  ASSERT_EQ(desktop.clicks().size(), 2u);
  // The display shrinks to a left part that holds the game's first columns only: (4, 1) and
  // (2, 1), the next pair, are clicked at 222 and 160, the Cs of row 3 at 129 and 315.
  desktop.monitors = {0, 0, 200, 1000};
  handlers.displayChanged();
  tick();
  EXPECT_EQ(desktop.clicks().size(), 2u) << "clicked off the monitors";
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));

  // When it grows back, a fresh run plays the rest.
  desktop.monitors = desktop.screen;
  handlers.displayChanged();
  press();
  tick();
  EXPECT_EQ(desktop.clicks().size(), 4u);
}

TEST_F(Toggle, F4StopsARunWhosePlanIsStillBeingMade) {
  planning.held = true;
  panel.check(control("选择框2"), true);
  press();
  ASSERT_EQ(panel.log, kStartLog);
  ASSERT_EQ(planning.started, 1);
  // Ticks while the plan is made click nothing: the order is the plan's, so none is guessed.
  tick();
  tick();
  EXPECT_TRUE(desktop.clicks().empty());
  EXPECT_NE(panel.timerPeriod(), 0);
  // F4 stops at once and gives the plan up.
  press();
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_EQ(planning.cancelled, 1);
  EXPECT_FALSE(planning.busy());
  tick();
  EXPECT_TRUE(desktop.clicks().empty());

  // A plan that comes while the run waits is played from the next tick.
  press();
  planning.finish();
  tick();
  EXPECT_EQ(desktop.clicks().size(), 2u);
}

// ---- windows over the game

TEST_F(Toggle, AWindowOverATileAtTheStartStopsNothingAndStartsNothing) {
  // Part of this program's own window lies over the C at (7, 3), whose click point is at 286, 315.
  testing::FakeWindow ours;
  ours.rect = {50, 50, 290, 320};
  ours.own = true;
  desktop.addWindow(ours);
  panel.setText(k编辑框2, "250");
  press();
  EXPECT_EQ(panel.log, std::vector<std::string>{"caption 游戏窗口被遮住，未开始自动点击"});
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.text(k编辑框2), "250");
  for (ControlId c : {k编辑框1, k编辑框2, k滑块条1, control("选择框2")})
    EXPECT_TRUE(panel.isEnabled(c)) << panel.name(c);
  EXPECT_TRUE(desktop.clicks().empty());
  // The read under the window learned nothing for later reads: the plain cell it took for the
  // empty one may have been a part of the window.
  EXPECT_TRUE(state.emptyTileImage.empty());

  // Moved off the board, it no longer keeps the run from starting.
  desktop.window(desktop.windowAt(0, 60, 60))->rect = {50, 50, 90, 90};
  press();
  EXPECT_EQ(panel.timerPeriod(), 250);
  EXPECT_EQ(panel.caption(), kStartedCaption);
  const TileImage learned = state.emptyTileImage;
  ASSERT_FALSE(learned.empty());

  // An empty-cell picture learned before a covered read is kept.
  press();
  desktop.window(desktop.windowAt(0, 60, 60))->rect = {50, 50, 290, 320};
  press();
  EXPECT_EQ(panel.caption(), kCoveredNotStartedCaption);
  EXPECT_EQ(state.emptyTileImage, learned);
}

TEST_F(Toggle, AWindowThatComesUpOverTheGameStopsTheRunWithoutClickingIt) {
  press();
  tick();
  ASSERT_EQ(desktop.clicks().size(), 2u);
  // A notification over the bottom of the board: the Bs of row 1 are still clear, the Cs of
  // row 3 are not.
  testing::FakeWindow popup;
  popup.rect = {100, 300, 900, 650};
  desktop.addWindow(popup);
  tick();
  EXPECT_EQ(desktop.clicks().size(), 4u);
  EXPECT_TRUE(panel.log.empty());
  tick();
  EXPECT_EQ(desktop.clicks().size(), 4u);
  EXPECT_TRUE(stoppedWith(panel.log, kCoveredStoppedCaption));
  EXPECT_EQ(state.board.typeAt(1, 3), 3) << "the pair that was not clicked stays in the model";
}

TEST_F(Toggle, AWholeScreenRunNeverClicksThisProgramsOwnWindow) {
  desktop.removeWindow(game);
  desktop.screenPixels = boardPixels(shown);
  // Our window over the Cs of row 3 (clicked at 29, 265 and 215, 265) only.
  testing::FakeWindow ours;
  ours.rect = {0, 250, 300, 300};
  ours.own = true;
  const WindowHandle own = desktop.addWindow(ours);
  press();
  EXPECT_EQ(panel.log, std::vector<std::string>{"caption 游戏窗口被遮住，未开始自动点击"});

  // Another program's window there does not stop a whole-screen run: there is no game window
  // to tell it from.
  desktop.window(own)->own = false;
  press();
  EXPECT_EQ(panel.log, kStartLog);
  desktop.window(own)->own = true;  // ours again, dragged there during the run
  tick();
  tick();
  EXPECT_EQ(desktop.clicks().size(), 4u);
  tick();
  EXPECT_EQ(desktop.clicks().size(), 4u);
  EXPECT_TRUE(stoppedWith(panel.log, kCoveredStoppedCaption));
}

TEST_F(Toggle, AnEmptyScreenStillStartsAndStopsByItself) {
  desktop.removeWindow(game);
  testing::FakeWindow ours;
  ours.rect = {50, 50, 336, 310};
  ours.own = true;
  desktop.addWindow(ours);
  press();
  EXPECT_EQ(panel.log, kStartLog);
  tick();
  EXPECT_TRUE(stoppedWith(panel.log, kStoppedCaption));
  EXPECT_TRUE(desktop.clicks().empty());
}

// ---- checked against the picture

class Checking : public Toggle {
 protected:
  void SetUp() override {
    Toggle::SetUp();
    panel.check(control("选择框3"), true);
  }
  // Ticks at the period set (1000 ms) for as long as the game's clock takes to pass `ms`.
  void tickFor(std::int64_t ms) {
    const std::int64_t end = desktop.now + ms;
    while (desktop.now < end && panel.timerPeriod() != 0) {
      tick();
      desktop.now += panel.timerPeriod();
    }
  }
};

TEST_F(Checking, APairTheGameDoesNotShowGoneStaysInTheModel) {
  // The game's picture never changes, whatever is clicked.
  press();
  ASSERT_EQ(panel.log, kStartLog);
  std::map<std::pair<int, int>, std::vector<std::int64_t>> clickedAt;  // per point, when
  const std::int64_t start = desktop.now;
  while (desktop.now < start + 20'000 && panel.timerPeriod() != 0) {
    const std::size_t before = desktop.clicks().size();
    tick();
    for (std::size_t i = before; i < desktop.clicks().size(); ++i)
      clickedAt[desktop.clicks()[i]].push_back(desktop.now);
    ASSERT_EQ(state.board.tileCount(), 6) << "counted as removed without the picture showing it";
    desktop.now += panel.timerPeriod();
  }
  EXPECT_NE(panel.timerPeriod(), 0) << "a run whose clicks the game ignores goes on";
  // Each pair is clicked again, but never sooner than a period after its last click, and less
  // and less often: no point is clicked more than a handful of times in the 20 periods.
  ASSERT_EQ(clickedAt.count({129, 247}), 1u);
  for (const auto& [point, times] : clickedAt) {
    EXPECT_GE(times.size(), 2u) << point.first << "," << point.second << " never tried again";
    EXPECT_LE(times.size(), 8u) << point.first << "," << point.second << " hammered";
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 1000);
  }
}

TEST_F(Checking, StopsOnlyWhenTheSettledPictureHasNothingLinkingAndSaysWhatIsLeft) {
  // The As are walled apart by tiles that match nothing: six tiles, no pair.
  shown = boardFromText({"A#A", "###"});
  desktop.window(game)->pixels = boardPixels(shown);
  press();
  tick();
  EXPECT_TRUE(desktop.clicks().empty());
  EXPECT_NE(panel.timerPeriod(), 0) << "stopped before the picture had stayed the same";
  tickFor(5'000);
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.caption(), "已经停止自动点击（还剩6块，没有可消的对）");
  EXPECT_TRUE(desktop.clicks().empty());
}

TEST_F(Checking, ABoardTheGameRearrangesIsPlayedOn) {
  shown = boardFromText({"A#A", "###"});
  desktop.window(game)->pixels = boardPixels(shown);
  press();
  tick();
  // While the run watches the stuck board, the game rearranges it: now the As meet.
  shown = boardFromText({"AA#", "###"});
  desktop.window(game)->pixels = boardPixels(shown);
  tickFor(5'000);
  // The game's picture is no longer the one the run read at F4: it is read again and played.
  ASSERT_GE(desktop.clicks().size(), 2u);
  EXPECT_EQ(desktop.clicks()[0], (std::pair<int, int>{129, 247}));
  EXPECT_EQ(desktop.clicks()[1], (std::pair<int, int>{160, 247}));
}

}  // namespace
}  // namespace autoplayer
