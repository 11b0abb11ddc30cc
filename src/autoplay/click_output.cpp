// Click output: each cell is clicked at its click point relative to the game window's rectangle.
#include "autoplay/click_output.h"

namespace autoplayer {

ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p, BoardOffset offset) {
  const WindowPoint point = clickPointOf(p, offset);
  return ScreenPoint{gameRect.left + point.x, gameRect.top + point.y};
}

ScreenPoint screenPointOf(const ProgramState& state, TilePoint p) {
  return screenPointOf(state.gameRect, p, state.boardOffset);
}

void clickCell(const ProgramState& state, Mouse& mouse, TilePoint p) {
  const ScreenPoint point = screenPointOf(state, p);
  mouse.leftClick(state.clickGuard.space(), state.clickGuard.desk, point.x, point.y);
}

}  // namespace autoplayer
