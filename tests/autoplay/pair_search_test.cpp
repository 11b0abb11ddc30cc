// The pair a run plays next on a board that lets paths run round it: pairs that link on the board
// first, in row-major order, and a pair that needs the ring only when none does.
#include "autoplay/pair_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/board_text.h"

namespace autoplayer {
namespace {

using testing::sizedBoardFromText;

struct Case {
  const char* name;
  std::vector<std::string> rows;  // a 5 x 4 board
  PathArea area;
  std::optional<TilePair> expected;
  bool onlyRound = false;  // the expected pair links only round the board
};

TEST(PairSearch, PairsOnTheBoardGoBeforePairsRoundIt) {
  // A at (1,1) and (3,1) is walled in below and between: it links only over the top edge.
  const Case cases[] = {
      {"the ring pair when nothing links on the board",
       {"A#A..", "###..", "....."},
       PathArea::kWithRing,
       TilePair{{1, 1}, {3, 1}},
       true},
      {"never without the ring", {"A#A..", "###..", "....."}, PathArea::kInside, std::nullopt},
      {"a later pair on the board first",
       {"A#A..", "###..", ".....", "B...B"},
       PathArea::kWithRing,
       TilePair{{1, 4}, {5, 4}}},
      {"the first ring pair in row-major order",
       {"A#A#C", "#####", "....C"},
       PathArea::kWithRing,
       TilePair{{1, 1}, {3, 1}},
       true},
      {"round the bottom edge",
       {"..#..", "A##..", "###..", "#B#B#"},
       PathArea::kWithRing,
       TilePair{{2, 4}, {4, 4}},
       true},
      {"nothing at all", {"A#B..", "###..", "....."}, PathArea::kWithRing, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TileBoard board = sizedBoardFromText(5, 4, c.rows);
    const std::optional<TilePair> pair = firstLinkablePair(board, c.area);
    EXPECT_EQ(pair, c.expected);
    if (pair) {
      EXPECT_EQ(linksOnlyRoundTheBoard(board, *pair), c.onlyRound);
    }
    TileBoard played = board;
    const std::vector<TilePair> order = playRowMajorOrder(played, c.area);
    EXPECT_EQ(order.empty() ? std::nullopt : std::optional<TilePair>(order.front()), c.expected);
  }
}

// Row-major play on a ring board clears what the board alone could not.
TEST(PairSearch, RowMajorPlayUsesTheRingOnlyAsALastResort) {
  TileBoard board = sizedBoardFromText(5, 3, {"A#A.B", "###.B", "....."});
  const std::vector<TilePair> order = playRowMajorOrder(board, PathArea::kWithRing);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], (TilePair{{5, 1}, {5, 2}}));
  EXPECT_EQ(order[1], (TilePair{{1, 1}, {3, 1}}));
}

}  // namespace
}  // namespace autoplayer
