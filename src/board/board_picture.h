// The board's part of a picture of the game window, for looking at the game while a run plays:
// one cell's image, cut exactly as the analysis cuts it, and whether two pictures show the same
// board.
#pragma once

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/tile_board.h"

namespace autoplayer {

// The cell image of the 26 x 30 area whose top-left corner is `corner` in `picture`: the same
// bytes the analysis gives a cell showing those pixels. Empty without a picture.
TileImage cutTileImage(const BitmapImage& picture, WindowPoint corner);

// Whether two pictures of the same size hold the same pixels wherever the board's cells lie (the
// smallest rectangle round all 209 cut areas at `offset`); what lies outside the board (a clock,
// a score, the title bar) does not count. False when either has no picture or the sizes differ.
bool sameBoardPicture(const BitmapImage& a, const BitmapImage& b, BoardOffset offset);

}  // namespace autoplayer
