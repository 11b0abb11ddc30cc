// Click output: each cell is clicked at its click point relative to the game window's rectangle.
#include "autoplay/click_output.h"

namespace autoplayer {

ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p, const BoardLayout& layout) {
  const WindowPoint point = layout.clickPoint(p);
  return ScreenPoint{gameRect.left + point.x, gameRect.top + point.y};
}

ScreenPoint screenPointOf(const ProgramState& state, TilePoint p) {
  return screenPointOf(state.gameRect, p, state.layout);
}

bool clickCell(const ProgramState& state, const ClickGuard& guard, Mouse& mouse, TilePoint p) {
  const ScreenPoint point = screenPointOf(state, p);
  return mouse.leftClick(guard.space(), guard.desk, point.x, point.y);
}

}  // namespace autoplayer
