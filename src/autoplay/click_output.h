// Clicking cells of the game at absolute screen points computed from the game's rectangle.
#pragma once

#include "board/cell_geometry.h"
#include "board/tile_board.h"
#include "platform/desktop.h"

namespace autoplayer {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

inline constexpr int kPairPauseMs = 10;

// The screen point of cell p's click point, for a window whose rectangle is gameRect and whose
// board sits at `offset`.
ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p, BoardOffset offset = {});
// Cells are clicked relative to gameRect, in the coordinate space gameRect was read in.
void clickCell(const GameRect& gameRect, BoardOffset offset, CoordinateSpace space, Mouse& mouse,
               TilePoint p);
// Clicks a, pauses 10 ms, clicks b.
void clickPair(const GameRect& gameRect, BoardOffset offset, CoordinateSpace space,
               Platform& platform, TilePoint a, TilePoint b);

}  // namespace autoplayer
