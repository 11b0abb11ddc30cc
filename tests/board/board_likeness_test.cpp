// The test a read must pass to be trusted: how tiles group, and how many may stand alone.
#include "board/board_likeness.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace autoplayer {
namespace {

TEST(LooksLikeABoard, AllowsTwoLoneTilesAndNoMore) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    TileGrouping grouping;
    bool boardLike;
  };
  const Case cases[] = {
      {"no tiles", {}, {0, 0, 0}, true},
      {"pairs", {"AB.B", "A"}, {4, 2, 0}, true},
      {"three of a kind and a pair", {"AAA", "BB"}, {5, 2, 0}, true},
      {"a selected tile of a type of three", {"AAa", "BB"}, {5, 3, 1}, true},
      {"a selected tile of a type of two", {"Aa", "BB"}, {4, 3, 2}, true},
      {"three lone tiles", {"ABC", "DD"}, {5, 4, 3}, false},
      {"a cut across the tiles", {"ABCDEFGHIJ", "KLMNOPQRST"}, {20, 20, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TileGrouping grouping = groupingOf(testing::boardFromText(c.board));
    EXPECT_EQ(grouping, c.grouping);
    EXPECT_EQ(looksLikeABoard(grouping), c.boardLike);
  }
}

TEST(GroupingOf, CountsTypesByTheirNumbersWhereverTheyLie) {
  TileBoard board;
  board.cell(1).typeId = 907;  // numbers go on from earlier analyses
  board.cell(209).typeId = 907;
  board.cell(100).typeId = 3;
  board.cell(101).typeId = 1200;
  EXPECT_EQ(groupingOf(board), (TileGrouping{4, 3, 2}));
}

}  // namespace
}  // namespace autoplayer
