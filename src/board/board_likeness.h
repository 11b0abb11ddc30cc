// Whether a read of the cells looks like a board of the game: the one test by which a cut is
// trusted, at the standard place or at any other offset.
#pragma once

#include "board/tile_board.h"

namespace autoplayer {

// How a read groups the cells it took for tiles.
struct TileGrouping {
  int tiles = 0;      // cells read as tiles
  int types = 0;      // distinct tile pictures among them
  int loneTiles = 0;  // tiles whose picture no other cell shows
  bool operator==(const TileGrouping&) const = default;
};

// Equal tiles come and go in pairs, so where the cut sits on the tiles every picture shows in at
// least two cells. A selected or highlighted tile no longer matches its partners: one selected
// tile of a type with two tiles makes two lone tiles, and so many are allowed. A cut that
// straddles tiles shows each cell a piece of two or four tiles, combinations that mostly occur
// once.
inline constexpr int kMostLoneTiles = 2;

// The read looks like a board: at most kMostLoneTiles lone tiles (so a read with no tiles at
// all does too).
bool looksLikeABoard(const TileGrouping& grouping);

// The grouping of an analysed board: within one analysis, equal type numbers mean equal
// pictures.
TileGrouping groupingOf(const TileBoard& board);

}  // namespace autoplayer
