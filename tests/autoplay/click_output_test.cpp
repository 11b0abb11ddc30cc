// Click output: screen points of cells and the order of cursor moves, clicks and the pause.
#include "autoplay/click_output.h"

#include <gtest/gtest.h>

#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::DesktopEvent;
using testing::FakeDesktop;

struct PointCase {
  GameRect rect;
  TilePoint cell;
  ScreenPoint expected;
};

TEST(ScreenPointOf, FollowsTheGameRectangle) {
  const PointCase cases[] = {
      {{100, 50, 900, 650}, {1, 1}, {129, 247}},   {{100, 50, 900, 650}, {19, 11}, {687, 587}},
      {{0, 0, 0, 0}, {1, 1}, {29, 197}},           {{0, 0, 0, 0}, {2, 3}, {60, 265}},
      {{-8, -31, 792, 569}, {19, 11}, {579, 506}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(screenPointOf(c.rect, c.cell), c.expected)
        << "cell (" << c.cell.x << "," << c.cell.y << ") rect left " << c.rect.left;
  }
}

TEST(ClickPair, ClicksEachCellWhereTheCursorWasPutWithAPauseBetween) {
  FakeDesktop desktop;
  const GameRect rect{100, 50, 900, 650};
  constexpr CoordinateSpace kGame = 0x10010;
  clickPair(rect, kGame, desktop.platform, {1, 1}, {19, 11});
  const std::vector<DesktopEvent> expected = {
      {DesktopEvent::kCursor, 129, 247, kGame},
      {DesktopEvent::kClick, 129, 247, kGame},
      {DesktopEvent::kSleep, 10, 0},
      {DesktopEvent::kCursor, 687, 587, kGame},
      {DesktopEvent::kClick, 687, 587, kGame},
  };
  EXPECT_EQ(desktop.events, expected);
}

}  // namespace
}  // namespace autoplayer
