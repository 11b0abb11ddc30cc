// Click output: each cell is clicked at its click point relative to the game window's rectangle.
#include "autoplay/click_output.h"

namespace autoplayer {

ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p, BoardOffset offset) {
  const WindowPoint point = clickPointOf(p, offset);
  return ScreenPoint{gameRect.left + point.x, gameRect.top + point.y};
}

void clickCell(const GameRect& gameRect, BoardOffset offset, CoordinateSpace space, Mouse& mouse,
               TilePoint p) {
  const ScreenPoint point = screenPointOf(gameRect, p, offset);
  mouse.setCursorPos(space, point.x, point.y);
  mouse.leftClick(space, point.x, point.y);
}

void clickPair(const GameRect& gameRect, BoardOffset offset, CoordinateSpace space,
               Platform& platform, TilePoint a, TilePoint b) {
  clickCell(gameRect, offset, space, platform.mouse, a);
  platform.sleeper.sleep(kPairPauseMs);
  clickCell(gameRect, offset, space, platform.mouse, b);
}

}  // namespace autoplayer
