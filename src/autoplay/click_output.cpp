// Click output: each cell is clicked at a fixed point relative to the game window's rectangle.
#include "autoplay/click_output.h"

namespace autoplayer {

ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p) {
  // Column pitch 31 as in the cut areas; row pitch 34, so the point drifts up the cell row by row.
  return ScreenPoint{gameRect.left + 31 * p.x - 2, gameRect.top + 34 * p.y + 163};
}

void clickCell(const GameRect& gameRect, CoordinateSpace space, Mouse& mouse, TilePoint p) {
  const ScreenPoint point = screenPointOf(gameRect, p);
  mouse.setCursorPos(space, point.x, point.y);
  mouse.leftClick(space, point.x, point.y);
}

void clickPair(const GameRect& gameRect, CoordinateSpace space, Platform& platform, TilePoint a,
               TilePoint b) {
  clickCell(gameRect, space, platform.mouse, a);
  platform.sleeper.sleep(kPairPauseMs);
  clickCell(gameRect, space, platform.mouse, b);
}

}  // namespace autoplayer
