// Looking for the board away from its standard place: every offset within reach is read from
// hashes of its cut areas, and of the offsets whose read looks like a board, the one whose cut
// sits best on the tiles is proposed.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "board/bitmap_image.h"
#include "board/board_likeness.h"
#include "board/cell_geometry.h"
#include "board/tile_board.h"

namespace autoplayer {

// How far from the standard place the board is looked for, in pixels each way: title bars and
// resize borders of the frames in use differ by less than this.
inline constexpr int kOffsetReach = 20;
// How far offsets are read: a gap further, so that a board at the edge of reach shows the
// offsets on both sides of it that read equally well, and its cut is still centred on it.
inline constexpr int kReadReach =
    kOffsetReach + std::max(kCutPitchX - kTileWidth, kCutPitchY - kTileHeight);

// What the cut at one offset reads, taken from hashes: tiles are cells whose area differs from
// the empty-cell picture, grouped by equal hashes.
struct OffsetRead {
  BoardOffset offset;
  TileGrouping grouping;
  // The colour of the empty-cell picture at this offset, when it is of one colour: the board's
  // background, as far as this offset can tell.
  std::optional<Colour> emptyColour;
};

// Every offset within kReadReach, read from `snapshot`, in row order (dy, then dx): empty cells
// are those whose area equals `emptyPicture`, or, when that is still to be learned, the first
// area of one colour at that offset, which the analysis would learn there.
std::vector<OffsetRead> readEveryOffset(const BitmapImage& snapshot, const TileImage& emptyPicture);

// How well the cut of an offset whose read looks like a board sits on the board.
struct OffsetFit {
  // Pixels other than the background inside the cut areas. All of a tile's picture lies in its
  // cut area only where the cut sits on it: a cut that straddles tiles loses the parts that
  // fall between areas, and one a whole row or column off loses that row or column.
  int foreground = 0;
  int pairedTiles = 0;  // tiles whose picture another tile shows
  auto operator<=>(const OffsetFit&) const = default;
};

// Among offsets that fit equally well, the one in the middle. They are taken in groups of
// offsets that touch each other side by side; groups wholly beyond kOffsetReach, there only to
// centre a board at the edge of reach, are left out. The largest group wins, and of groups as
// large the one whose middle lies nearest the standard place: a cut a whole pitch off a board
// whose edge row or column is empty reads exactly as well, and frames mostly differ by little.
// The middle of a group is the member nearest its centre (the first in row order on a tie), so
// that the cut sits centred on the tiles however much room the gaps leave. {0, 0} for none.
BoardOffset middleOf(const std::vector<BoardOffset>& offsets);

// The offset where the board most probably sits. Of the offsets whose read looks like a board
// with a tile on it and whose cut areas all lie inside the snapshot, those that fit as well as
// the best within kOffsetReach (the most foreground, then the most paired tiles), and the middle
// of them, brought within kOffsetReach. Nothing when no offset within reach looks like a board.
// Only a proposal: hashes and the one-colour test stand in for the analysis, which has the last
// word.
std::optional<BoardOffset> proposeBoardOffset(const BitmapImage& snapshot,
                                              const TileImage& emptyPicture);

}  // namespace autoplayer
