// The game's removal rule: two equal tiles go when a path with at most two turns joins them.
#pragma once

#include <optional>
#include <vector>

#include "board.h"

namespace standin {

// Where a path may run. Around: also through the ring of cells just outside the board,
// which count as empty.
enum class PathArea { InsideOnly, AroundBoard };

// True when a path of horizontal and vertical segments with at most two turns runs from
// `from` to `to` and every cell strictly between them is empty. The contents of the two
// end cells are not looked at.
bool pathExists(const Board& board, CellPos from, CellPos to, PathArea area);

// True when the cells are different, hold the same non-empty tile and a path joins them.
bool tilesLink(const Board& board, CellPos a, CellPos b, PathArea area);

// Every empty board cell (other than `from`) that a path with at most two turns reaches
// from `from`, in row-major order.
std::vector<CellPos> reachableEmptyCells(const Board& board, CellPos from, PathArea area);

// The first tile after the tile at `from` in row-major order that links with it, if any.
std::optional<CellPos> firstLinkedPartnerAfter(const Board& board, CellPos from, PathArea area);

}  // namespace standin
