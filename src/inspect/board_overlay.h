// The snapshot with what the analysis made of it drawn over it: the grid it cut, the cells it
// took for empty, the type it gave each tile and the pair the next tick would click.
#pragma once

#include <optional>

#include "board/bitmap_image.h"
#include "board/board_layout.h"
#include "board/tile_board.h"

namespace autoplayer {

// Colours are 0x00BBGGRR.
inline constexpr Colour kTileOutline = 0x0000FF00;    // green, one pixel outside a tile's area
inline constexpr Colour kEmptyMark = 0x00B4B4B4;      // grey outline and cross of an empty cell
inline constexpr Colour kLabelPlate = 0x00000000;     // behind a tile's type number
inline constexpr Colour kLabelInk = 0x00FFFFFF;       // the type number
inline constexpr Colour kNextPairFrame = 0x00FF00FF;  // magenta, three pixels round both cells

// A copy of `snapshot` (same size and depth) with, for every cell of `board` cut as `layout` says:
// - a tile: a one-pixel outline just outside its cut area and its type number on a small plate
//   in the area's top-left corner;
// - an empty cell: the outline in the empty colour and a cross over the area;
// and a three-pixel frame round both cells of `nextPair`. Whatever falls outside the picture is
// left out. Without a picture in `snapshot`, the result has none either.
BitmapImage drawBoardOverlay(const BitmapImage& snapshot, const TileBoard& board,
                             const BoardLayout& layout, std::optional<TilePair> nextPair);

}  // namespace autoplayer
