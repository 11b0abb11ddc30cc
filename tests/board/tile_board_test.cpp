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
  for (const Case c : {Case{{1, 1}, 1}, Case{{19, 1}, 19}, Case{{1, 2}, 20}, Case{{19, 11}, 209},
                       Case{{7, 5}, 83}}) {
    EXPECT_EQ(TileBoard::flatNumber(c.p), c.n);
    EXPECT_EQ(TileBoard::pointOf(c.n), c.p);
  }
}

}  // namespace
}  // namespace autoplayer
