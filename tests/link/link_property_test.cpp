// canLink against an independent breadth-first search on seeded random boards.
#include <gtest/gtest.h>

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
      for (int n = 1; n <= TileBoard::kCells; ++n)
        board.cell(n).typeId = coin(random) < density.fill ? type(random) : 0;
      for (int n = 1; n <= TileBoard::kCells; ++n) {
        for (int m = n + 1; m <= TileBoard::kCells; ++m) {
          const int t = board.cell(n).typeId;
          if (t == 0 || board.cell(m).typeId != t) continue;
          const TilePoint a = TileBoard::pointOf(n);
          const TilePoint b = TileBoard::pointOf(m);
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

}  // namespace
}  // namespace autoplayer
