// The elimination tick: which pair is played, what a tick reports, and the guard on F4-started
// runs.
#include "autoplay/elimination_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/board_pixels.h"
#include "support/board_text.h"
#include "support/fake_desktop.h"
#include "support/reference_link.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardToText;
using testing::FakeDesktop;

using Clicks = std::vector<std::pair<int, int>>;
using Cells = std::vector<TilePoint>;
constexpr TilePoint kNoCell{0, 0};

class Tick : public ::testing::Test {
 protected:
  void SetUp() override {
    state.gameRect = {100, 50, 900, 650};
    run.guard.desk = desktop.monitors;  // read when a run starts
  }
  TickOutcome tick() { return eliminateOnePair(state, run, desktop.platform); }

  // The cells whose pictures the clicks landed on, in order, for the game window at gameRect;
  // kNoCell for a click beside every picture.
  Cells cellsClicked() const {
    Cells cells;
    for (const auto& [x, y] : desktop.clicks())
      cells.push_back(testing::cellPictureAt(x - state.gameRect.left, y - state.gameRect.top)
                          .value_or(kNoCell));
    return cells;
  }

  ProgramState state;
  AutoPlayRun run;
  FakeDesktop desktop;
};

TEST_F(Tick, EmptyBoardClicksNothingAndReportsIt) {
  EXPECT_EQ(tick(), TickOutcome::kNothingLinkable);
  EXPECT_TRUE(desktop.events.empty());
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
  const TileBoard before = state.board;
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  const PairCase& c = GetParam();
  EXPECT_EQ(cellsClicked(), (Cells{c.first, c.second}));
  TileBoard expected = before;
  expected.at(c.first).typeId = 0;
  expected.at(c.second).typeId = 0;
  EXPECT_EQ(boardToText(state.board), boardToText(expected));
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

TEST_F(Tick, PlannedPairsArePlayedInTheirOrder) {
  state.board = boardFromText({"AA.BB"});
  run.plan.pairs = {{{4, 1}, {5, 1}}, {{1, 1}, {2, 1}}};
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{4, 1}, {5, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(tick(), TickOutcome::kNothingLinkable);
}

TEST_F(Tick, PlannedPairThatNoLongerLinksLeavesTheTickToTheRowMajorRule) {
  // The planned As are walled apart on this model; the Bs link.
  state.board = boardFromText({"A#A", "###", "BB"});
  run.plan.pairs = {{{1, 1}, {3, 1}}};
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{1, 3}, {2, 3}}));
  EXPECT_EQ(run.plan.next, 0u);
}

TEST_F(Tick, PlannedPairsWhoseTilesAreGoneArePassedOver) {
  state.board = boardFromText({"..CC"});
  run.plan.pairs = {{{1, 1}, {2, 1}}, {{3, 1}, {4, 1}}};
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{3, 1}, {4, 1}}));
}

TEST_F(Tick, PairLinkableOnlyAroundTheOutsideIsNeverPlayed) {
  // The As could only meet over the top edge; the Bs are the one playable pair.
  state.board = boardFromText({"A#A", "###", "", "", "B..B"});
  const std::string left = boardToText(boardFromText({"A#A", "###"}));
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{1, 5}, {4, 5}}));
  EXPECT_EQ(tick(), TickOutcome::kNothingLinkable);
  EXPECT_EQ(desktop.clicks().size(), 2u);
  EXPECT_EQ(boardToText(state.board), left);
}

// A board found in the picture is clicked where its layout says, and where paths may run round
// it, a pair that needs the ring goes once nothing links on the board.
TEST_F(Tick, AFoundBoardIsClickedOnItsGridAndItsRingPairLast) {
  state.layout = BoardLayout{5, 4, LayoutAxis{20, 40.5, 30, 35, 40.5},
                             LayoutAxis{60, 44, 34, 77, 44}, true};
  state.board = testing::sizedBoardFromText(5, 4, {"A#A..", "###..", ".....", "B...B"});
  run.paths = PathArea::kWithRing;
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(tick(), TickOutcome::kNothingLinkable);
  // Column x is clicked at 35 + 40.5 (x - 1) rounded, row y at 77 + 44 (y - 1), from the corner.
  EXPECT_EQ(desktop.clicks(), (Clicks{{135, 259}, {297, 259}, {135, 127}, {216, 127}}));
}

// A board of distinct pairs placed in reverse play: each new pair goes on two empty cells that a
// path of at most two turns joins on the board as it stands. Removing a pair only frees cells,
// so greedy play can always finish. Placing stops early when no two empty cells are joined.
TileBoard placePairs(std::mt19937& random, int pairs, int& placed) {
  TileBoard board;
  placed = 0;
  for (; placed < pairs; ++placed) {
    std::vector<int> empties;
    for (int n = 1; n <= kVellomarkCells; ++n)
      if (board.cell(n).typeId == 0) empties.push_back(n);
    std::shuffle(empties.begin(), empties.end(), random);
    bool paired = false;
    for (int n : empties) {
      std::vector<int> partners;
      testing::searchWithinTwoTurns(board, board.pointOf(n), [&](int x, int y) {
        if (board.isEmpty(x, y) && board.flatNumber(x, y) != n)
          partners.push_back(board.flatNumber(x, y));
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
      const TileBoard start = state.board;
      fullest = std::max(fullest, pairs);
      desktop.events.clear();
      int ticks = 0;
      while (ticks <= pairs && tick() == TickOutcome::kClickedPair) ++ticks;
      // One pair a tick, then a tick that finds nothing.
      EXPECT_EQ(ticks, pairs) << "pairs " << pairs << " round " << round;
      // Every tile's picture was clicked once: each click on the tile it was meant for.
      std::vector<int> timesClicked(kVellomarkCells + 1, 0);
      for (const TilePoint cell : cellsClicked()) {
        ASSERT_NE(cell, kNoCell) << "a click beside every picture";
        ++timesClicked[state.board.flatNumber(cell)];
      }
      for (int n = 1; n <= kVellomarkCells; ++n)
        ASSERT_EQ(timesClicked[n], start.cell(n).typeId != 0 ? 1 : 0) << "cell " << n;
      for (int n = 1; n <= kVellomarkCells; ++n) ASSERT_EQ(state.board.cell(n).typeId, 0);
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
    run.guard = ClickGuard{ClickGuard::kGameWindow, game, desktop.monitors};
    state.gameRect = {100, 50, 900, 650};
    state.board = boardFromText({"AA", "", "", "", "", "", "", "", "", "", "#################BB"});
  }
  WindowHandle game = 0;
};

TEST_F(GuardedTick, ClicksWhileTheGameStaysPutInTheGameWindowsCoordinates) {
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{1, 1}, {2, 1}}));
  for (const testing::DesktopEvent& e : desktop.events) {
    if (e.kind != testing::DesktopEvent::kSleep) {
      EXPECT_EQ(e.space, game);
    }
  }
}

TEST_F(GuardedTick, GameOnAMonitorLeftOfThePrimaryIsPlayed) {
  run.guard.desk = {-1920, -120, 1280, 1024};
  state.gameRect = {-1800, -100, -1000, 500};
  desktop.window(game)->rect = state.gameRect;
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(desktop.clicks(), (Clicks{{-1771, 97}, {-1740, 97}}));
}

struct GuardCase {
  const char* name;
  GameRect startRect;  // gameRect, read when the run started
  GameRect windowNow;  // where the game window is at the tick
  bool windowGone;
  int pairsPlayedFirst;  // pairs that still land inside before the guard stops the run
  ScreenRect monitors = {0, 0, 1280, 1024};
};

class GuardStops : public GuardedTick, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardStops, WithoutClicking) {
  const GuardCase& c = GetParam();
  state.gameRect = c.startRect;
  run.guard.desk = c.monitors;
  desktop.window(game)->rect = c.windowNow;
  if (c.windowGone) desktop.removeWindow(game);
  for (int i = 0; i < c.pairsPlayedFirst; ++i) ASSERT_EQ(tick(), TickOutcome::kClickedPair);
  const std::string boardBefore = boardToText(state.board);
  EXPECT_EQ(tick(), TickOutcome::kLeftTheGame);
  EXPECT_EQ(desktop.clicks().size(), 2u * c.pairsPlayedFirst);
  EXPECT_EQ(boardToText(state.board), boardBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GuardStops,
    ::testing::Values(
        GuardCase{"Moved", {100, 50, 900, 650}, {140, 50, 940, 650}, false, 0},
        GuardCase{"Resized", {100, 50, 900, 650}, {100, 50, 900, 660}, false, 0},
        GuardCase{"Closed", {100, 50, 900, 650}, {100, 50, 900, 650}, true, 0},
        GuardCase{"SmallerThanTheBoard", {100, 50, 500, 450}, {100, 50, 500, 450}, false, 1},
        GuardCase{"PartlyOffScreen", {900, 500, 1700, 1100}, {900, 500, 1700, 1100}, false, 1},
        // Beside a monitor left of the primary one, with nothing under its left part.
        GuardCase{"PartlyLeftOfEveryMonitor",
                  {-2000, 100, -1200, 700},
                  {-2000, 100, -1200, 700},
                  false,
                  0,
                  {-1920, 0, 1280, 1024}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(GuardedTick, APairTheSystemDidNotTakeStaysOnTheModel) {
  desktop.refuseInput = true;
  const std::string boardBefore = boardToText(state.board);
  EXPECT_EQ(tick(), TickOutcome::kRefused);
  EXPECT_EQ(boardToText(state.board), boardBefore);
  EXPECT_TRUE(desktop.clicks().empty());
}

TEST_F(GuardedTick, UnguardedRunKeepsClickingWhereverTheRectanglePointsInItsOwnCoordinates) {
  run.guard = ClickGuard{ClickGuard::kNone, 0, desktop.monitors};
  desktop.removeWindow(game);
  EXPECT_EQ(tick(), TickOutcome::kClickedPair);
  EXPECT_EQ(cellsClicked(), (Cells{{1, 1}, {2, 1}}));
  for (const testing::DesktopEvent& e : desktop.events) EXPECT_EQ(e.space, 0);
}

}  // namespace
}  // namespace autoplayer
