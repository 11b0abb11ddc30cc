// Click output: the screen points of cells.
#include "autoplay/click_output.h"

#include <gtest/gtest.h>

#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

struct PointCase {
  GameRect rect;
  TilePoint cell;
  BoardOffset offset;
  ScreenPoint expected;
};

TEST(ScreenPointOf, FollowsTheGameRectangleAndTheBoardsOffset) {
  const PointCase cases[] = {
      {{100, 50, 900, 650}, {1, 1}, {}, {129, 247}},
      {{100, 50, 900, 650}, {19, 11}, {}, {687, 587}},
      {{0, 0, 0, 0}, {1, 1}, {}, {29, 197}},
      {{0, 0, 0, 0}, {2, 3}, {}, {60, 265}},
      {{-8, -31, 792, 569}, {19, 11}, {}, {579, 506}},
      // A board 9 pixels right of and 7 below its standard place is clicked there too.
      {{100, 50, 900, 650}, {1, 1}, {9, 7}, {138, 254}},
      {{100, 50, 900, 650}, {19, 11}, {-20, -20}, {667, 567}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(screenPointOf(c.rect, c.cell, vellomarkLayoutAt(c.offset)), c.expected)
        << "cell (" << c.cell.x << "," << c.cell.y << ") rect left " << c.rect.left << " offset "
        << c.offset.dx << "," << c.offset.dy;
  }
}

}  // namespace
}  // namespace autoplayer
