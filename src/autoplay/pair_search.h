// The row-major pair search: the pair a tick plays when it follows the board's own order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/program_state.h"
#include "board/tile_board.h"

namespace autoplayer {

// Appends every cell after flat number n whose type is t, in row-major order; true if any.
bool collectPartners(const TileBoard& board, int n, std::int32_t t, std::vector<TilePoint>& list);

// The first tile in row-major order that links with a later tile of its type, paired with the
// first such partner in row-major order; nothing when no pair links.
std::optional<TilePair> firstLinkablePair(const TileBoard& board);

// The next pair of the planned order whose two tiles are still on `board`; the pairs before it,
// whose tiles are gone, are passed over for good. Nothing when the plan is played out.
std::optional<TilePair> nextPlannedPair(const TileBoard& board, PlannedOrder& plan);

// Row-major play until nothing links, as a run's ticks play the board: the first linkable pair
// is played again and again, its cells emptied on `board` each time. The pairs, in the order
// played; `board` is left as the play leaves it.
std::vector<TilePair> playRowMajorOrder(TileBoard& board);

}  // namespace autoplayer
