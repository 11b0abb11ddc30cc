// canLink against an independent breadth-first search on seeded random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "link/link_test.h"
#include "support/reference_link.h"

namespace autoplayer {
namespace {

struct Density {
  int types;
  double fill;
};

TEST(LinkProperty, AgreesWithSearchOnRandomBoards) {
  int linkable = 0;
  int unlinkable = 0;
  for (const Density density :
       {Density{4, 0.9}, Density{8, 0.6}, Density{20, 0.4}, Density{3, 0.25}, Density{30, 0.97}}) {
    std::mt19937 random(1234u + density.types);
    std::uniform_real_distribution<double> coin(0.0, 1.0);
    std::uniform_int_distribution<int> type(1, density.types);
    for (int round = 0; round < 60; ++round) {
      TileBoard board;
      for (int n = 1; n <= kVellomarkCells; ++n)
        board.cell(n).typeId = coin(random) < density.fill ? type(random) : 0;
      for (int n = 1; n <= kVellomarkCells; ++n) {
        for (int m = n + 1; m <= kVellomarkCells; ++m) {
          const int t = board.cell(n).typeId;
          if (t == 0 || board.cell(m).typeId != t) continue;
          const TilePoint a = board.pointOf(n);
          const TilePoint b = board.pointOf(m);
          const bool expected = testing::pathWithinTwoTurns(board, a, b);
          ASSERT_EQ(canLink(board, a, b), expected)
              << "A=(" << a.x << "," << a.y << ") B=(" << b.x << "," << b.y << ") types "
              << density.types << " round " << round;
          ++(expected ? linkable : unlinkable);
        }
      }
    }
  }
  // Both answers must have been exercised for the comparison to mean anything.
  EXPECT_GT(linkable, 1000);
  EXPECT_GT(unlinkable, 1000);
}

// Boards of other sizes, from the smallest to the largest, with paths kept on the board or let
// round it: the answers must follow the board's own edges, never Vellomark's.
TEST(LinkProperty, AgreesWithSearchOnEverySizeOnTheBoardAndRoundIt) {
  struct Shape {
    int columns;
    int rows;
    PathArea area;
  };
  std::mt19937 random(77);
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  for (const Shape shape : {Shape{4, 4, PathArea::kWithRing}, Shape{4, 4, PathArea::kInside},
                            Shape{10, 6, PathArea::kWithRing}, Shape{19, 11, PathArea::kWithRing},
                            Shape{40, 24, PathArea::kInside}, Shape{40, 24, PathArea::kWithRing},
                            Shape{7, 23, PathArea::kWithRing}}) {
    int linkable = 0;
    int unlinkable = 0;
    int onlyRound = 0;  // pairs the ring links that the board alone does not
    // About the same number of pairs asked on every size: the tiles of one of eight types.
    std::uniform_int_distribution<int> type(1, 8);
    for (int round = 0; round < std::max(3, 3000 / (shape.columns * shape.rows)); ++round) {
      TileBoard board(shape.columns, shape.rows);
      const double fill = 0.3 + 0.6 * coin(random);
      for (int n = 1; n <= board.cells(); ++n)
        board.cell(n).typeId = coin(random) < fill ? type(random) : 0;
      for (int n = 1; n <= board.cells(); ++n) {
        for (int m = n + 1; m <= board.cells(); ++m) {
          if (board.cell(n).typeId != 1 || board.cell(m).typeId != 1) continue;
          const TilePoint a = board.pointOf(n);
          const TilePoint b = board.pointOf(m);
          const bool expected = testing::pathWithinTwoTurns(board, a, b, shape.area);
          ASSERT_EQ(canLink(board, a, b, shape.area), expected)
              << shape.columns << " x " << shape.rows << " A=(" << a.x << "," << a.y << ") B=("
              << b.x << "," << b.y << ")";
          ++(expected ? linkable : unlinkable);
          onlyRound += expected && !canLink(board, a, b);
        }
      }
    }
    EXPECT_GT(linkable, 20) << shape.columns << " x " << shape.rows;
    EXPECT_GT(unlinkable, 20) << shape.columns << " x " << shape.rows;
    if (shape.area == PathArea::kWithRing) {
      EXPECT_GT(onlyRound, 0) << shape.columns << " x " << shape.rows;
    }
  }
}

}  // namespace
}  // namespace autoplayer
