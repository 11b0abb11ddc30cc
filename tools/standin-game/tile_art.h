// The tile pictures: one distinct, busy 26 x 30 picture per tile type, made from the type
// number alone, so every tile of a type is pixel for pixel the same wherever it is drawn.
#pragma once

#include "canvas.h"

namespace standin {

// The one colour of the board behind the tiles, of empty cells and of the gaps between them.
inline constexpr Rgb kBoardBackground = rgb(38, 84, 72);

// Draws the picture of tile `type` (1..99) with its top-left corner at (left, top),
// covering exactly kTileWidth x kTileHeight pixels.
void drawTile(Canvas& canvas, int left, int top, int type);

}  // namespace standin
