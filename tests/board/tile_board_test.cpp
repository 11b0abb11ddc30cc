// Cells are addressed 1-based by (column, row) and by flat number in row-major order.
#include "board/tile_board.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

TEST(TileBoard, FlatNumbersAreRowMajor) {
  struct Case {
    TilePoint p;
    int n;
  };
  // The number is (row - 1) x 19 + column, so (7,5) gives 4 x 19 + 7 = 83, and 19 to 20 is the
  // step from the end of row 1 to the start of row 2.
  for (const Case c : {Case{{1, 1}, 1}, Case{{19, 1}, 19}, Case{{1, 2}, 20}, Case{{19, 11}, 209},
                       Case{{7, 5}, 83}}) {
    EXPECT_EQ(TileBoard().flatNumber(c.p), c.n);
    EXPECT_EQ(TileBoard().pointOf(c.n), c.p);
  }
}

TEST(TileBoard, OtherSizesNumberTheirOwnRows) {
  struct Case {
    int columns;
    int rows;
    TilePoint p;
    int n;
  };
  for (const Case c : {Case{4, 4, {4, 4}, 16}, Case{4, 4, {1, 2}, 5}, Case{40, 24, {40, 24}, 960},
                       Case{40, 24, {1, 2}, 41}, Case{14, 6, {3, 2}, 17}}) {
    const TileBoard board(c.columns, c.rows);
    EXPECT_EQ(board.cells(), c.columns * c.rows);
    EXPECT_EQ(board.flatNumber(c.p), c.n) << c.columns << " x " << c.rows;
    EXPECT_EQ(board.pointOf(c.n), c.p) << c.columns << " x " << c.rows;
    EXPECT_TRUE(board.contains(c.p));
    // The column has to be checked by itself: on the 4 x 4 board (5,1) would work out to 5, which
    // is the number of (1,2).
    EXPECT_FALSE(board.contains({c.columns + 1, 1}));
    EXPECT_FALSE(board.contains({1, c.rows + 1}));
    EXPECT_EQ(board.tileCount(), 0);
  }
}

TEST(TileBoard, ASizeBeyondTheLargestBoardIsBroughtWithin) {
  // Each side is limited separately, to at least 1 and at most its own maximum.
  const TileBoard wide(100, 0);
  EXPECT_EQ(wide.columns(), TileBoard::kMostColumns);
  EXPECT_EQ(wide.rows(), 1);
  const TileBoard tall(-3, 500);
  EXPECT_EQ(tall.columns(), 1);
  EXPECT_EQ(tall.rows(), TileBoard::kMostRows);
}

}  // namespace
}  // namespace autoplayer
