// The board's cells in a picture of the game, for looking at the game while a run plays: where a
// cell is cut, its image cut exactly as the analysis cuts it, and whether two pictures show a
// cell alike.
#pragma once

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/program_state.h"
#include "board/tile_board.h"

namespace autoplayer {

// A rectangle of picture pixels.
struct PictureArea {
  WindowPoint corner;
  int width = 0;
  int height = 0;
};

// Where the analysis cuts the cell out of a picture of the game, for the board in `state`: the
// cell's cut area, or for a board the general reader found, all a judgement of the cell looks at.
PictureArea cellArea(const ProgramState& state, TilePoint cell);
// The smallest area holding both cells' areas.
PictureArea pairArea(const ProgramState& state, const TilePair& pair);

// The cell image of the cell's area in `picture`, a picture of the game's pixels from `origin`
// on (the whole picture when `origin` is 0, 0): the same bytes the analysis gives a cell showing
// those pixels. Empty without a picture.
TileImage cutCellImage(const BitmapImage& picture, const ProgramState& state, TilePoint cell,
                       WindowPoint origin = {});

// Whether two pictures of the same size hold the same pixels in the cell's area. False when
// either has no picture or they differ in size.
bool sameCellPicture(const BitmapImage& a, const BitmapImage& b, const ProgramState& state,
                     TilePoint cell);

}  // namespace autoplayer
