// The link rule on bit masks against canLink, on random boards changed a cell at a time the way
// a search changes them.
#include "link/occupancy_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "link/link_test.h"
#include "support/board_text.h"

namespace autoplayer {
namespace {

using testing::boardToText;

// Every pair of tiles of one type.
void expectSameLinksAsCanLink(const TileBoard& board, const OccupancyGrid& grid, int& linking,
                              int& apart, PathArea area = PathArea::kInside) {
  for (int n = 1; n <= board.cells(); ++n) {
    if (board.cell(n).typeId == 0) continue;
    for (int m = n + 1; m <= board.cells(); ++m) {
      if (board.cell(m).typeId != board.cell(n).typeId) continue;
      const TilePoint a = board.pointOf(n);
      const TilePoint b = board.pointOf(m);
      const bool expected = canLink(board, a, b, area);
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
      for (int n = 1; n <= kVellomarkCells; ++n) board.cell(n).typeId = coin(random) < fill;
      OccupancyGrid grid(board);
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
      // A search keeps its grid up to date a cell at a time, vacating cells as it plays and
      // occupying them again as it takes moves back.
      std::vector<int> vacated;
      for (int n = 1; n <= kVellomarkCells; ++n) {
        if (board.cell(n).typeId == 0 || coin(random) < 0.5) continue;
        board.cell(n).typeId = 0;
        grid.vacate(board.pointOf(n).x, board.pointOf(n).y);
        vacated.push_back(n);
      }
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
      for (int n : vacated) {
        if (coin(random) < 0.5) continue;
        board.cell(n).typeId = 1;
        grid.occupy(board.pointOf(n).x, board.pointOf(n).y);
      }
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart));
    }
  }
  EXPECT_GT(linking, 10000);
  EXPECT_GT(apart, 10000);
}

// Other sizes up to the largest (40 columns: more than 32 bits a line), on the board and round it.
TEST(OccupancyGrid, LinksAsCanLinkDoesOnEverySizeOnTheBoardAndRoundIt) {
  struct Shape {
    int columns;
    int rows;
    PathArea area;
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  for (const Shape shape : {Shape{4, 4, PathArea::kWithRing}, Shape{10, 6, PathArea::kWithRing},
                            Shape{40, 24, PathArea::kInside}, Shape{40, 24, PathArea::kWithRing},
                            Shape{33, 5, PathArea::kInside}, Shape{5, 24, PathArea::kWithRing}}) {
    int linking = 0;
    int apart = 0;
    // Of four types, so that a large board asks a quarter of its pairs.
    std::uniform_int_distribution<int> type(1, 4);
    for (int round = 0; round < std::max(3, 3000 / (shape.columns * shape.rows)); ++round) {
      TileBoard board(shape.columns, shape.rows);
      const double fill = 0.2 + 0.7 * coin(random);
      for (int n = 1; n <= board.cells(); ++n)
        board.cell(n).typeId = coin(random) < fill ? type(random) : 0;
      OccupancyGrid grid(board, shape.area);
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart, shape.area));
      for (int n = 1; n <= board.cells(); ++n) {
        if (board.cell(n).typeId == 0 || coin(random) < 0.5) continue;
        board.cell(n).typeId = 0;
        grid.vacate(board.pointOf(n).x, board.pointOf(n).y);
      }
      ASSERT_NO_FATAL_FAILURE(expectSameLinksAsCanLink(board, grid, linking, apart, shape.area));
    }
    EXPECT_GT(linking, 50) << shape.columns << " x " << shape.rows;
    EXPECT_GT(apart, 50) << shape.columns << " x " << shape.rows;
  }
}

}  // namespace
}  // namespace autoplayer
