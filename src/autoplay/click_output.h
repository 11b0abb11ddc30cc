// Clicking cells of the game at absolute screen points computed from the game's rectangle.
#pragma once

#include "board/tile_board.h"
#include "platform/desktop.h"

namespace autoplayer {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

inline constexpr int kPairPauseMs = 10;

// The click point of cell p: its column pitch matches the cut areas, its row pitch is 34.
ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p);
// Cells are clicked relative to gameRect, in the coordinate space gameRect was read in.
void clickCell(const GameRect& gameRect, CoordinateSpace space, Mouse& mouse, TilePoint p);
// Clicks a, pauses 10 ms, clicks b.
void clickPair(const GameRect& gameRect, CoordinateSpace space, Platform& platform, TilePoint a,
               TilePoint b);

}  // namespace autoplayer
