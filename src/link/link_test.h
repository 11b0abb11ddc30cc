// Whether two cells can be joined by a path of at most two turns through empty cells.
#pragma once

#include "board/tile_board.h"

namespace autoplayer {

// Where a path may run: on the board only, or also through the ring of cells just outside it,
// which many link games count as empty.
enum class PathArea { kInside, kWithRing };

bool canLink(const TileBoard& board, TilePoint a, TilePoint b, PathArea area = PathArea::kInside);
bool linkStraight(const TileBoard& board, TilePoint a, TilePoint b);
bool linkOneTurn(const TileBoard& board, TilePoint a, TilePoint b,
                 PathArea area = PathArea::kInside);
bool linkTwoTurns(const TileBoard& board, TilePoint a, TilePoint b,
                  PathArea area = PathArea::kInside);

}  // namespace autoplayer
