// The row-major pair search: the pair a tick plays when it follows the board's own order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/tile_board.h"

namespace autoplayer {

// Appends every cell after flat number n whose type is t, in row-major order; true if any.
bool collectPartners(const TileBoard& board, int n, std::int32_t t, std::vector<TilePoint>& list);

// The first tile in row-major order that links with a later tile of its type, paired with the
// first such partner in row-major order; nothing when no pair links.
std::optional<TilePair> firstLinkablePair(const TileBoard& board);

}  // namespace autoplayer
