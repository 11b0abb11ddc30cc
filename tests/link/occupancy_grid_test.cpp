// The link rule on bit masks against canLink, on random boards changed a cell at a time the way
// a search changes them.
#include "link/occupancy_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "link/link_test.h"
#include "support/board_text.h"

namespace autoplayer {
namespace {

using testing::boardToText;

void expectSameLinksAsCanLink(const TileBoard& board, const OccupancyGrid& grid, int& linking,
                              int& apart) {
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    if (board.cell(n).typeId == 0) continue;
    for (int m = n + 1; m <= TileBoard::kCells; ++m) {
      if (board.cell(m).typeId == 0) continue;
      const TilePoint a = TileBoard::pointOf(n);
      const TilePoint b = TileBoard::pointOf(m);
      const bool expected = canLink(board, a, b);
      ASSERT_EQ(grid.links(a, b), expected)
          << "A=(" << a.x << "," << a.y << ") B=(" << b.x << "," << b.y << ")\n"
          << boardToText(board);
      ASSERT_EQ(grid.links(b, a), expected);
      ++(expected ? linking : apart);
    }
  }
}

TEST(OccupancyGrid, LinksExactlyAsCanLinkDoes) {
  int linking = 0;
  int apart = 0;
  for (const double fill : {0.1, 0.35, 0.6, 0.8, 0.95}) {
    std::mt19937 random(static_cast<std::uint32_t>(fill * 1000));
    std::uniform_real_distribution<double> coin(0.0, 1.0);
    for (int round = 0; round < 12; ++round) {
      TileBoard board;
      for (int n = 1; n <= TileBoard::kCells; ++n) board.cell(n).typeId = coin(random) < fill;
      OccupancyGrid grid(board);
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
      // A search keeps its grid up to date a cell at a time, vacating cells as it plays and
      // occupying them again as it takes moves back.
      std::vector<int> vacated;
      for (int n = 1; n <= TileBoard::kCells; ++n) {
        if (board.cell(n).typeId == 0 || coin(random) < 0.5) continue;
        board.cell(n).typeId = 0;
        grid.vacate(TileBoard::pointOf(n).x, TileBoard::pointOf(n).y);
        vacated.push_back(n);
      }
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
      for (int n : vacated) {
        if (coin(random) < 0.5) continue;
        board.cell(n).typeId = 1;
        grid.occupy(TileBoard::pointOf(n).x, TileBoard::pointOf(n).y);
      }
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
    }
  }
  EXPECT_GT(linking, 10000);
  EXPECT_GT(apart, 10000);
}

}  // namespace
}  // namespace autoplayer
