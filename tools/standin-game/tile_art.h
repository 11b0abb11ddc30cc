// The tile pictures: one distinct, busy picture per tile type at any tile size, made from the
// type number alone, so every tile of a type is pixel for pixel the same wherever it is drawn
// (a raised tile but for the two corners beside its face, where what lies behind shows). At
// the standard 26 x 30 size, flat, they are the pictures the game has always drawn.
#pragma once

#include "canvas.h"

namespace standin {

// The one colour of the board behind the tiles, of empty cells and of the gaps between them.
inline constexpr Rgb kBoardBackground = rgb(38, 84, 72);

// With --blank-tile, the tiles of this type show an empty plate with a thin frame.
inline constexpr int kBlankTileType = 1;

// How a tile of a type is drawn.
struct TileArt {
  bool raised = false;  // a mahjong-style block: ivory face, lit edge, thickness at the side
  bool blank = false;   // the blank tile's empty plate, whatever the type
};

// Draws the picture of tile `type` (1..99) to cover exactly `area`. A raised tile's shadow is
// not part of its picture: see drawTileShadow.
void drawTile(Canvas& canvas, const PixelRect& area, int type, TileArt art = {});

// The part of a raised tile's picture that is its face (the rest is its thickness), where a
// selection inside the tile is marked.
PixelRect raisedFace(const PixelRect& area);

// The shadow a raised tile in `area` casts to its right and below, over whatever is already
// drawn there: the background or the neighbouring tiles' lit edges. Drawn after all tiles.
void drawTileShadow(Canvas& canvas, const PixelRect& area);

}  // namespace standin
