// The quirks that make the game take clicks less ideally: busy time, dropped presses, tiles
// that vanish slowly, falls, rearrangements of a stuck board and a moved board. Time is
// handed to the game as a number, so nothing here waits.
#include <gtest/gtest.h>

#include "board_checks.h"
#include "board_file.h"
#include "board_generator.h"
#include "board_picture.h"
#include "game_session.h"
#include "geometry.h"

namespace standin {
namespace {

using testing::drawBoard;
using testing::sameCellsOccupied;
using testing::typeCounts;
using Lines = std::vector<std::string>;

class RecordingLog : public EventLog {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// The 11 lines of a board as the log writes them.
Lines boardLines(const Board& board) {
  Lines lines;
  const std::string rows = formatBoardRows(board);
  for (size_t start = 0; start < rows.size();) {
    const size_t end = rows.find('\n', start);
    lines.push_back(rows.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A game in a window whose outer top-left corner is at the screen's origin, so screen and
// window points are the same.
class QuirksTest : public ::testing::Test {
 protected:
  void start(const std::vector<std::string>& picture, const Quirks& quirks,
             PathArea area = PathArea::InsideOnly) {
    startBoard(drawBoard(picture), quirks, area);
  }
  void startBoard(const Board& board, const Quirks& quirks, PathArea area = PathArea::InsideOnly) {
    game = std::make_unique<GameSession>(board, area, log, quirks);
    log.lines.clear();
  }

  // Advances the game to `now`, then clicks the cell's aim point; returns the click's lines.
  Lines clickAt(Millis now, CellPos cell) {
    const PixelPoint aim = aimPoint(cell, game->quirks().boardOffset);
    return clickPointAt(now, aim.x, aim.y);
  }
  Lines clickPointAt(Millis now, int x, int y) {
    game->advance(now);
    log.lines.clear();
    game->click(x, y, x, y);
    return log.lines;
  }
  Lines advanceTo(Millis now) {
    log.lines.clear();
    game->advance(now);
    return log.lines;
  }

  // "click 29 197 cell 1 1" for the cell's aim point with the game's offset; `verb`
  // replaces "click" for an ignored press, with `why` after it.
  std::string pressLine(CellPos cell, const std::string& verb = "click",
                        const std::string& why = "") {
    const PixelPoint aim = aimPoint(cell, game->quirks().boardOffset);
    return verb + " " + std::to_string(aim.x) + " " + std::to_string(aim.y) + " cell " +
           std::to_string(cell.x) + " " + std::to_string(cell.y) + (why.empty() ? "" : " " + why);
  }

  RecordingLog log;
  std::unique_ptr<GameSession> game;
};

TEST_F(QuirksTest, ClicksDuringTheBusyTimeAfterARemovalChangeNothing) {
  Quirks quirks;
  quirks.busyMs = 250;
  start({"AA.BB"}, quirks);
  // Before any removal the game is never busy.
  EXPECT_EQ(clickAt(0, {1, 1}), (Lines{pressLine({1, 1}), "select 1 1"}));
  EXPECT_EQ(clickAt(1000, {2, 1}), (Lines{pressLine({2, 1}), "remove 1 1 2 1 type 1"}));

  EXPECT_EQ(clickAt(1000, {4, 1}), (Lines{pressLine({4, 1}, "ignore", "busy")}));
  EXPECT_EQ(clickPointAt(1100, 5, 5), (Lines{"ignore 5 5 cell none busy"}));
  EXPECT_EQ(clickAt(1249, {4, 1}), (Lines{pressLine({4, 1}, "ignore", "busy")}));
  EXPECT_FALSE(game->selection());
  EXPECT_EQ(game->board().tileCount(), 2);

  EXPECT_EQ(clickAt(1250, {4, 1}), (Lines{pressLine({4, 1}), "select 4 1"}));
  // The game takes presses again, and the next removal starts a busy time of its own.
  EXPECT_EQ(clickAt(1300, {5, 1}), (Lines{pressLine({5, 1}), "remove 4 1 5 1 type 2", "cleared"}));
  EXPECT_EQ(clickAt(1549, {4, 1}), (Lines{pressLine({4, 1}, "ignore", "busy")}));
  EXPECT_EQ(clickAt(1550, {4, 1}), (Lines{pressLine({4, 1})}));
}

TEST_F(QuirksTest, EveryNthPressOnATileIsDropped) {
  Quirks quirks;
  quirks.dropEvery = 3;
  quirks.busyMs = 100;
  start({"AAB.B"}, quirks);
  struct Step {
    Millis at;
    CellPos cell;
    Lines lines;
  };
  // Presses on tiles are numbered 1, 2, 3, ...; the 3rd and 6th are dropped. A press on an
  // empty cell or off the board is not numbered; a press in the busy time is.
  const Step steps[] = {
      {0, {1, 1}, {pressLine({1, 1}), "select 1 1"}},                          // 1
      {0, {4, 1}, {pressLine({4, 1}), "deselect 1 1"}},                        // empty cell
      {0, {1, 1}, {pressLine({1, 1}), "select 1 1"}},                          // 2
      {0, {2, 1}, {pressLine({2, 1}, "ignore", "dropped")}},                   // 3: no removal
      {0, {2, 1}, {pressLine({2, 1}), "remove 1 1 2 1 type 1"}},               // 4
      {50, {3, 1}, {pressLine({3, 1}, "ignore", "busy")}},                     // 5
      {60, {3, 1}, {pressLine({3, 1}, "ignore", "dropped")}},                  // 6: dropped wins
      {100, {3, 1}, {pressLine({3, 1}), "select 3 1"}},                        // 7
      {100, {1, 1}, {pressLine({1, 1}), "deselect 3 1"}},                      // now empty
      {100, {3, 1}, {pressLine({3, 1}), "select 3 1"}},                        // 8
      {100, {3, 1}, {pressLine({3, 1}, "ignore", "dropped")}},                 // 9: no deselect
      {100, {5, 1}, {pressLine({5, 1}), "remove 3 1 5 1 type 2", "cleared"}},  // 10
  };
  for (const Step& step : steps) {
    EXPECT_EQ(clickAt(step.at, step.cell), step.lines) << step.lines.front();
  }
  EXPECT_EQ(clickPointAt(200, 5, 5), (Lines{"click 5 5 cell none"}));
}

TEST_F(QuirksTest, DroppedPressesCountFromTheStartOfTheGame) {
  Quirks quirks;
  quirks.dropEvery = 2;
  for (int round = 0; round < 2; ++round) {
    start({"AB"}, quirks);
    Lines firstWords;
    for (int i = 0; i < 4; ++i) {
      const Lines lines = clickAt(0, {1, 1});
      firstWords.push_back(lines.front().substr(0, lines.front().find(' ')));
    }
    EXPECT_EQ(firstWords, (Lines{"click", "ignore", "click", "ignore"})) << "round " << round;
  }
}

TEST_F(QuirksTest, VanishingTilesAreEmptyCellsForTheRules) {
  Quirks quirks;
  quirks.vanishMs = 500;
  start({"ABBA"}, quirks);
  clickAt(1000, {2, 1});
  clickAt(1000, {3, 1});
  ASSERT_EQ(game->vanishing().size(), 2u);
  EXPECT_TRUE(game->board().isEmpty({2, 1}));
  EXPECT_EQ(game->nextChangeAt(), 1500);

  // The A pair links at once through the cells the B pair is vanishing from.
  clickAt(1100, {1, 1});
  EXPECT_EQ(clickAt(1100, {4, 1}), (Lines{pressLine({4, 1}), "remove 1 1 4 1 type 1", "cleared"}));
  // A press on a vanishing tile is a press on an empty cell.
  EXPECT_EQ(clickAt(1200, {2, 1}), (Lines{pressLine({2, 1})}));

  EXPECT_FALSE(game->advance(1499));
  EXPECT_EQ(game->vanishing().size(), 4u);
  EXPECT_TRUE(game->advance(1500));
  ASSERT_EQ(game->vanishing().size(), 2u);
  EXPECT_EQ(game->vanishing()[0].cell, (CellPos{1, 1}));
  EXPECT_EQ(game->vanishing()[0].type, 1);
  EXPECT_EQ(game->nextChangeAt(), 1600);
  EXPECT_TRUE(game->advance(1600));
  EXPECT_TRUE(game->vanishing().empty());
  EXPECT_EQ(game->nextChangeAt(), std::nullopt);
}

TEST_F(QuirksTest, StuckBoardIsRearrangedAfterTheDelay) {
  Quirks quirks;
  quirks.shuffleWhenStuck = true;
  // Each B sits between walls on the board's edge, so the pair never links; the A pair does.
  const Board board = drawBoard({"AA.", "###", "B#B", "###"});
  startBoard(board, quirks);
  EXPECT_EQ(game->nextChangeAt(), std::nullopt);
  clickAt(1000, {1, 1});
  EXPECT_EQ(clickAt(1000, {2, 1}), (Lines{pressLine({2, 1}), "remove 1 1 2 1 type 1", "stuck 9"}));
  EXPECT_EQ(game->nextChangeAt(), 1000 + kShuffleDelayMs);
  // A press while waiting selects as usual; the rearrangement clears it.
  EXPECT_EQ(clickAt(1100, {1, 3}), (Lines{pressLine({1, 3}), "select 1 3"}));
  const Board stuckBoard = game->board();
  EXPECT_EQ(advanceTo(1299), Lines{});
  EXPECT_EQ(game->board(), stuckBoard);

  const Lines lines = advanceTo(1300);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "deselect 1 3");
  EXPECT_EQ(lines[1], "shuffle");
  EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), boardLines(game->board()));
  EXPECT_FALSE(game->selection());
  EXPECT_NE(game->board(), stuckBoard);
  EXPECT_TRUE(sameCellsOccupied(game->board(), stuckBoard));
  EXPECT_EQ(typeCounts(game->board()), typeCounts(stuckBoard));
  EXPECT_TRUE(firstLinkablePair(game->board(), PathArea::InsideOnly));
  EXPECT_EQ(game->nextChangeAt(), std::nullopt);
  EXPECT_EQ(advanceTo(5000), Lines{});
}

TEST_F(QuirksTest, BoardStuckAtTheStartIsRearranged) {
  Quirks quirks;
  quirks.shuffleWhenStuck = true;
  start({"AB", "BA"}, quirks);
  game->logStart();
  ASSERT_EQ(log.lines.size(), 13u);
  EXPECT_EQ(log.lines.back(), "stuck 4");
  EXPECT_EQ(game->nextChangeAt(), kShuffleDelayMs);
  const Lines lines = advanceTo(kShuffleDelayMs);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "shuffle");
  EXPECT_TRUE(firstLinkablePair(game->board(), PathArea::InsideOnly));
}

// The same seed and the same clicks rearrange the same way; other seeds, other ways.
TEST_F(QuirksTest, RearrangementsFollowTheSeed) {
  // A full board where no two neighbours match: stuck, since a path needs empty cells.
  Board stuckBoard;
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    stuckBoard.set(cell, (cell.x + 2 * cell.y) % 5 + 1);
  }
  ASSERT_FALSE(firstLinkablePair(stuckBoard, PathArea::InsideOnly));
  std::vector<Board> results;
  for (std::uint64_t seed : {7u, 7u, 8u, 9u}) {
    Quirks quirks;
    quirks.shuffleWhenStuck = true;
    quirks.seed = seed;
    startBoard(stuckBoard, quirks);
    game->advance(kShuffleDelayMs);
    EXPECT_TRUE(sameCellsOccupied(game->board(), stuckBoard));
    EXPECT_EQ(typeCounts(game->board()), typeCounts(stuckBoard));
    results.push_back(game->board());
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_NE(results[0], results[2]);
  EXPECT_NE(results[0], results[3]);
  EXPECT_NE(results[2], results[3]);
}

TEST_F(QuirksTest, AHopelessBoardIsRearrangedOnceAndLeftStuck) {
  Quirks quirks;
  quirks.shuffleWhenStuck = true;
  start({"A.B"}, quirks);
  EXPECT_EQ(game->nextChangeAt(), kShuffleDelayMs);
  const Lines lines = advanceTo(kShuffleDelayMs);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.front(), "shuffle");
  EXPECT_EQ(lines.back(), "stuck 2");
  EXPECT_EQ(game->nextChangeAt(), std::nullopt);
  EXPECT_EQ(advanceTo(10000), Lines{});
}

TEST_F(QuirksTest, WithoutTheQuirksAStuckBoardIsLeftAlone) {
  start({"AA.", "###", "B#B", "###"}, Quirks{});
  game->logStart();
  EXPECT_EQ(log.lines.size(), 12u);
  clickAt(0, {1, 1});
  EXPECT_EQ(clickAt(0, {2, 1}), (Lines{pressLine({2, 1}), "remove 1 1 2 1 type 1"}));
  EXPECT_EQ(game->nextChangeAt(), std::nullopt);
  EXPECT_EQ(advanceTo(100000), Lines{});
}

struct FallCase {
  const char* name;
  std::vector<std::string> before;
  CellPos first;
  CellPos second;
  std::vector<std::string> after;
  Lines lines;  // after the "remove" line
};

TEST_F(QuirksTest, TilesAboveARemovedTileFallIntoItsPlace) {
  const FallCase cases[] = {
      {"one pair side by side, on tiles",
       {"", "", "", "", "", "", "", "", "..C", "..D", ".AAE"},
       {2, 11},
       {3, 11},
       {"", "", "", "", "", "", "", "", "", "..C", "..DE"},
       {"fall 3 10 3 11", "fall 3 9 3 10", "stuck 3"}},
      {"both tiles in one column: the tiles above close up onto the tile below, which stays "
       "over empty cells",
       {"X", "", "Y", "A", "Z", "A", "", "W"},
       {1, 4},
       {1, 6},
       {"", "", "", "", "X", "Y", "Z", "W"},
       {"fall 1 5 1 7", "fall 1 3 1 6", "fall 1 1 1 5", "stuck 4"}},
      {"nothing above: nothing falls, and a linkable board is not stuck",
       {"AA", "BB", "CC"},
       {1, 1},
       {2, 1},
       {".", "BB", "CC"},
       {}},
      {"tiles high above fall all the way to the bottom row",
       {"B", "C", "B", "C", "", "", "", "", "", "", "A..A"},
       {1, 11},
       {4, 11},
       {"", "", "", "", "", "", "", "B", "C", "B", "C"},
       {"fall 1 4 1 11", "fall 1 3 1 10", "fall 1 2 1 9", "fall 1 1 1 8"}},
  };
  for (const FallCase& c : cases) {
    Quirks quirks;
    quirks.gravity = true;
    start(c.before, quirks);
    clickAt(0, c.first);
    Lines lines = clickAt(0, c.second);
    ASSERT_GE(lines.size(), 2u) << c.name;
    EXPECT_EQ(lines[1].substr(0, 7), "remove ") << c.name;
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(game->board(), drawBoard(c.after)) << c.name;
    EXPECT_FALSE(game->selection()) << c.name;
  }
}

TEST_F(QuirksTest, ATileThatFallsIntoAVanishingCellCoversIt) {
  Quirks quirks;
  quirks.gravity = true;
  quirks.vanishMs = 400;
  start({"", "", "", "", "", "", "", "", "", "B", "AAB"}, quirks);
  clickAt(0, {1, 11});
  clickAt(0, {2, 11});
  EXPECT_EQ(game->board().at({1, 11}), 2);
  ASSERT_EQ(game->vanishing().size(), 1u);
  EXPECT_EQ(game->vanishing()[0].cell, (CellPos{2, 11}));
}

TEST_F(QuirksTest, ClicksFindCellsOnAMovedBoard) {
  for (const BoardOffset offset : {BoardOffset{20, 20}, BoardOffset{-9, -20}}) {
    Quirks quirks;
    quirks.boardOffset = offset;
    start({"AA"}, quirks);
    EXPECT_EQ(clickAt(0, {1, 1}), (Lines{pressLine({1, 1}), "select 1 1"}));
    EXPECT_EQ(clickAt(0, {2, 1}), (Lines{pressLine({2, 1}), "remove 1 1 2 1 type 1", "cleared"}));
  }
  Quirks quirks;
  quirks.boardOffset = {20, 20};
  start({"AA"}, quirks);
  // Where cell (1,1) is on the standard board there is no cell any more.
  EXPECT_EQ(clickPointAt(0, 29, 197), (Lines{"click 29 197 cell none"}));
  // And the standard aim point of (2,2) now hits (1,1).
  EXPECT_EQ(clickPointAt(0, 60, 231), (Lines{"click 60 231 cell 1 1", "select 1 1"}));
}

}  // namespace
}  // namespace standin
