// Looking for the board away from its standard place: the offsets within reach are ranked by how
// much of the picture their cut areas hold, and the best ranked are read as an F4 start reads a
// board, until one looks like a board.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/foreground_by_offset.h"
#include "board/program_state.h"

namespace autoplayer {

// How far from the standard place the board is looked for, in pixels each way: title bars and
// resize borders of the frames in use differ by less than this.
inline constexpr int kOffsetReach = 20;
// How far offsets are ranked and read: a gap further, so that a board at the edge of reach shows
// the offsets on both sides of it that fit equally well, and its cut is still centred on it.
inline constexpr int kReadReach =
    kOffsetReach + std::max(kCutPitchX - kTileWidth, kCutPitchY - kTileHeight);
// How many offsets are read, best ranked first, before the search gives up: where the cut sits
// on the tiles is ranked first unless something else in the window outweighs the board.
inline constexpr std::size_t kTrialReads = 4;

// The offsets within kReadReach at which all the cut areas lie inside the snapshot. A game draws
// its board inside its window; a cut hanging off the picture reads black there, and a column of
// such cells pairs up as well as tiles do.
OffsetRange offsetsInside(const BitmapImage& snapshot);

// The board's background, which the fit is measured against: the colour of the empty-cell
// picture (its top-left pixel) when one is known, otherwise the colour most of the pixels where
// the cut areas of `range` lie have (every fifth pixel each way is looked at): gaps, empty cells
// and the margins round the board.
Colour boardBackground(const BitmapImage& snapshot, const TileImage& emptyPicture,
                       OffsetRange range);

// Among offsets that fit equally well, the one in the middle. They are taken in groups of
// offsets that touch each other side by side; groups wholly beyond kOffsetReach, there only to
// centre a board at the edge of reach, are left out. The largest group wins, and of groups as
// large the one whose middle lies nearest the standard place: a cut a whole pitch off a board
// whose edge row or column is empty reads exactly as well, and frames mostly differ by little.
// The middle of a group is the member nearest its centre (the first in row order on a tie), so
// that the cut sits centred on the tiles however much room the gaps leave. {0, 0} for none.
BoardOffset middleOf(const std::vector<BoardOffset>& offsets);

// The offset where the board most probably sits, from the snapshot in `state` and the empty-cell
// picture it has learned (none yet: trial reads take a one-colour picture of the background).
// The offsets within kOffsetReach are ranked by their fit, the pixels other than the background
// inside their cut areas: all of a tile's picture lies in its cut area only where the cut sits on
// it, a cut that straddles tiles loses the parts that fall between areas, and one a whole row or
// column off loses that row or column. They are read in that order, kTrialReads at most, until a
// read looks like a board with a tile on it. The offsets within kReadReach that fit exactly as
// well are the equally good ones, and their middle, brought within kOffsetReach, is proposed.
// Nothing when no read looks like a board. The trial reads go into state's board, counter and
// offset, which are left as the last one read them; its empty-cell picture is given back.
std::optional<BoardOffset> proposeBoardOffset(ProgramState& state);

}  // namespace autoplayer
