// The elimination tick: which pair is played, the auto-stop, and the guard on F4-started runs.
#include "autoplay/elimination_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "autoplay/click_output.h"
#include "support/board_text.h"
#include "support/fake_control_panel.h"
#include "support/fake_desktop.h"
#include "support/reference_link.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardToText;
using testing::FakeControlPanel;
using testing::FakeDesktop;

using Clicks = std::vector<std::pair<int, int>>;

std::pair<int, int> at(const GameRect& rect, TilePoint p) {
  const ScreenPoint s = screenPointOf(rect, p);
  return {s.x, s.y};
}

const std::vector<std::string> kAutoStopLog = {"period 0",       "enable 按钮3",
                                               "enable 编辑框1", "enable 编辑框2",
                                               "enable 滑块条1", "caption 已经停止自动点击"};

class Tick : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setTimerPeriod(250);
    panel.log.clear();
  }
  void tick() { eliminateOnePair(state, desktop.platform, panel); }

  ProgramState state;
  FakeDesktop desktop;
  FakeControlPanel panel;
};

TEST_F(Tick, EmptyBoardClicksNothingAndAutoStopsWhenChecked) {
  tick();
  EXPECT_TRUE(desktop.events.empty());
  EXPECT_EQ(panel.log, kAutoStopLog);
  EXPECT_EQ(panel.timerPeriod(), 0);
}

TEST_F(Tick, EmptyBoardKeepsTheTimerWhenAutoStopIsUnchecked) {
  panel.checked[Control::选择框1] = false;
  tick();
  EXPECT_TRUE(desktop.events.empty());
  EXPECT_TRUE(panel.log.empty());
  EXPECT_EQ(panel.timerPeriod(), 250);
}

struct PairCase {
  const char* name;
  std::vector<std::string> rows;
  TilePoint first;
  TilePoint second;
};

class FirstPair : public Tick, public ::testing::WithParamInterface<PairCase> {};

TEST_P(FirstPair, IsClickedAndCleared) {
  state.board = boardFromText(GetParam().rows);
  state.gameRect = {100, 50, 900, 650};
  const TileBoard before = state.board;
  tick();
  const PairCase& c = GetParam();
  EXPECT_EQ(desktop.clicks(), (Clicks{at(state.gameRect, c.first), at(state.gameRect, c.second)}));
  TileBoard expected = before;
  expected.at(c.first).typeId = 0;
  expected.at(c.second).typeId = 0;
  EXPECT_EQ(boardToText(state.board), boardToText(expected));
  EXPECT_TRUE(panel.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FirstPair,
    ::testing::Values(
        PairCase{"AdjacentAtCellsOneAndTwo", {"AA"}, {1, 1}, {2, 1}},
        // Cell 1's partners are walled in; cells 2-4 are empty; 5 and 6 share a type.
        PairCase{"UnlinkableFirstTileIsPassedOver",
                 {"A...BB##", "########", "########", "###A####"},
                 {5, 1},
                 {6, 1}},
        // B at cell 3 only pairs with the earlier B at cell 1, so it is played from cell 1.
        PairCase{"PairFoundFromItsEarlierTile", {"B.B", "CC"}, {1, 1}, {3, 1}},
        // Of A's two partners the first linkable one in row-major order is played.
        PairCase{"FirstLinkablePartner", {"A#A.A", "#####"}, {3, 1}, {5, 1}},
        PairCase{"FirstLinkablePartnerInOrder", {"A.A.A", "#####"}, {1, 1}, {3, 1}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(Tick, PairLinkableOnlyAroundTheOutsideIsNeverPlayed) {
  // The As could only meet over the top edge; the Bs are the one playable pair.
  state.board = boardFromText({"A#A", "###", "", "", "B..B"});
  const std::string left = boardToText(boardFromText({"A#A", "###"}));
  tick();
  EXPECT_EQ(desktop.clicks(), (Clicks{at(state.gameRect, {1, 5}), at(state.gameRect, {4, 5})}));
  tick();
  EXPECT_EQ(desktop.clicks().size(), 2u);
  EXPECT_EQ(boardToText(state.board), left);
  EXPECT_EQ(panel.timerPeriod(), 0);
  EXPECT_EQ(panel.caption(), kStoppedCaption);
}

// A board of distinct pairs placed in reverse play: each new pair goes on two empty cells that a
// path of at most two turns joins on the board as it stands. Removing a pair only frees cells,
// so greedy play can always finish. Placing stops early when no two empty cells are joined.
TileBoard placePairs(std::mt19937& random, int pairs, int& placed) {
  TileBoard board;
  placed = 0;
  for (; placed < pairs; ++placed) {
    std::vector<int> empties;
    for (int n = 1; n <= TileBoard::kCells; ++n)
      if (board.cell(n).typeId == 0) empties.push_back(n);
    std::shuffle(empties.begin(), empties.end(), random);
    bool paired = false;
    for (int n : empties) {
      std::vector<int> partners;
      testing::searchWithinTwoTurns(board, TileBoard::pointOf(n), [&](int x, int y) {
        if (board.isEmpty(x, y) && TileBoard::flatNumber(x, y) != n)
          partners.push_back(TileBoard::flatNumber(x, y));
        return false;
      });
      if (partners.empty()) continue;
      const int m =
          partners[std::uniform_int_distribution<std::size_t>(0, partners.size() - 1)(random)];
      board.cell(n).typeId = placed + 1;
      board.cell(m).typeId = placed + 1;
      paired = true;
      break;
    }
    if (!paired) break;
  }
  return board;
}

// The first of a few drawn boards that holds all the pairs wanted, or else the fullest of them.
TileBoard solvableBoard(std::mt19937& random, int pairs, int& placed) {
  TileBoard best;
  placed = -1;
  for (int attempt = 0; attempt < 20 && placed < pairs; ++attempt) {
    int count = 0;
    TileBoard board = placePairs(random, pairs, count);
    if (count > placed) {
      best = board;
      placed = count;
    }
  }
  return best;
}

TEST_F(Tick, RepeatedTicksClearSolvableBoards) {
  std::mt19937 random(20261212);
  int fullest = 0;
  for (int wanted : {1, 17, 60, 104}) {
    for (int round = 0; round < 4; ++round) {
      int pairs = 0;
      state.board = solvableBoard(random, wanted, pairs);
      fullest = std::max(fullest, pairs);
      panel.setTimerPeriod(100);
      desktop.events.clear();
      int ticks = 0;
      while (panel.timerPeriod() != 0 && ticks <= pairs) {
        tick();
        ++ticks;
      }
      // One pair a tick, then one tick that finds nothing and stops.
      EXPECT_EQ(ticks, pairs + 1) << "pairs " << pairs << " round " << round;
      EXPECT_EQ(desktop.clicks().size(), 2u * pairs);
      for (int n = 1; n <= TileBoard::kCells; ++n) ASSERT_EQ(state.board.cell(n).typeId, 0);
    }
  }
  EXPECT_GE(fullest, 80);  // boards of 160 tiles and more were among them
}

class GuardedTick : public Tick {
 protected:
  void SetUp() override {
    Tick::SetUp();
    game = desktop.addWindow(testing::titledWindow("Vellomark", {100, 50, 900, 650}));
    state.gameWindow = game;
    state.guardedWindow = game;
    state.gameRect = {100, 50, 900, 650};
    state.board = boardFromText({"AA", "", "", "", "", "", "", "", "", "", "#################BB"});
  }
  WindowHandle game = 0;
};

TEST_F(GuardedTick, ClicksWhileTheGameStaysPut) {
  tick();
  EXPECT_EQ(desktop.clicks(), (Clicks{at(state.gameRect, {1, 1}), at(state.gameRect, {2, 1})}));
}

struct GuardCase {
  const char* name;
  GameRect startRect;  // gameRect, read when the run started
  GameRect windowNow;  // where the game window is at the tick
  bool windowGone;
  int pairsPlayedFirst;  // pairs that still land inside before the guard stops the run
};

class GuardStops : public GuardedTick, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardStops, WithoutClickingAndLikeTheAutoStop) {
  const GuardCase& c = GetParam();
  state.gameRect = c.startRect;
  desktop.window(game)->rect = c.windowNow;
  if (c.windowGone) desktop.removeWindow(game);
  for (int i = 0; i < c.pairsPlayedFirst; ++i) tick();
  ASSERT_EQ(desktop.clicks().size(), 2u * c.pairsPlayedFirst);
  panel.log.clear();
  const std::string boardBefore = boardToText(state.board);
  tick();
  EXPECT_EQ(desktop.clicks().size(), 2u * c.pairsPlayedFirst);
  EXPECT_EQ(boardToText(state.board), boardBefore);
  EXPECT_EQ(panel.log, kAutoStopLog);
  EXPECT_EQ(state.guardedWindow, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GuardStops,
    ::testing::Values(
        GuardCase{"Moved", {100, 50, 900, 650}, {140, 50, 940, 650}, false, 0},
        GuardCase{"Resized", {100, 50, 900, 650}, {100, 50, 900, 660}, false, 0},
        GuardCase{"Closed", {100, 50, 900, 650}, {100, 50, 900, 650}, true, 0},
        GuardCase{"SmallerThanTheBoard", {100, 50, 500, 450}, {100, 50, 500, 450}, false, 1},
        GuardCase{"PartlyOffScreen", {900, 500, 1700, 1100}, {900, 500, 1700, 1100}, false, 1}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(GuardedTick, UnguardedRunKeepsClickingWhereverTheRectanglePoints) {
  state.guardedWindow = 0;
  desktop.removeWindow(game);
  tick();
  EXPECT_EQ(desktop.clicks(), (Clicks{at(state.gameRect, {1, 1}), at(state.gameRect, {2, 1})}));
}

}  // namespace
}  // namespace autoplayer
