// What the game shows of a pair the run clicked, judged from pictures of its two cells alone.
#pragma once

#include <functional>

#include "board/tile_board.h"

namespace autoplayer {

enum class PairLook {
  kGone,          // both cells show the empty-cell picture: the game removed the pair
  kUntouched,     // both show their tiles as they were read: neither click was taken (yet)
  kFirstMarked,   // the first tile's picture changed, the second's did not: the first is selected
  kSecondMarked,  // the other way round
  kChanging,      // both changed to pictures of no tile, or one went empty: the game is
                  // drawing the removal (or a redraw was caught half done)
  kMoved,         // a cell shows another tile of the board: the game moved tiles
};

// What one look at a clicked pair saw, beside what the board's read said was there.
struct PairPictures {
  TileImage first;       // seen now
  TileImage second;      // seen now
  TileImage firstTile;   // the first cell's image at the last read
  TileImage secondTile;  // the second cell's image at the last read
};

// What one cell of a pair shows: its own tile as read, empty, another tile of the board, or
// something else (a mark, an animation).
enum class CellSeen { kOwnTile, kEmpty, kOtherTile, kChanged };

// The pair's verdict from what its two cells show.
PairLook pairLookOf(CellSeen first, CellSeen second);

// `isOtherTile` tells whether a picture is that of a tile on the board other than the pair's own
// type; `empty` is the empty-cell picture (empty while none is known: then no cell reads as
// empty).
PairLook judgePair(const PairPictures& seen, const TileImage& empty,
                   const std::function<bool(const TileImage&)>& isOtherTile);

}  // namespace autoplayer
