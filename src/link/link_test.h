// Whether two cells can be joined by a path of at most two turns through empty cells.
#pragma once

#include "board/tile_board.h"

namespace autoplayer {

bool canLink(const TileBoard& board, TilePoint a, TilePoint b);
bool linkStraight(const TileBoard& board, TilePoint a, TilePoint b);
bool linkOneTurn(const TileBoard& board, TilePoint a, TilePoint b);
bool linkTwoTurns(const TileBoard& board, TilePoint a, TilePoint b);

}  // namespace autoplayer
