// The row-major pair search: the pair a tick plays when it follows the board's own order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/tile_board.h"
#include "link/link_test.h"

namespace autoplayer {

// The order a run plays its pairs in when it was planned at its start; empty for a run that
// follows the row-major rule.
struct PlannedOrder {
  std::vector<TilePair> pairs;
  std::size_t next = 0;             // the first pair not yet played or passed over
  bool provenNotClearable = false;  // no order empties the board this run started on
};

// Appends every cell after flat number n whose type is t, in row-major order; true if any.
bool collectPartners(const TileBoard& board, int n, std::int32_t t, std::vector<TilePoint>& list);

// The first tile in row-major order that links with a later tile of its type, paired with the
// first such partner in row-major order; nothing when no pair links. Where paths may also run
// round the board, a pair that needs the ring is taken only when no pair links on the board:
// then the first such pair, in the same order.
std::optional<TilePair> firstLinkablePair(const TileBoard& board,
                                          PathArea area = PathArea::kInside);

// Whether a pair that links only needs the ring around the board to do it.
bool linksOnlyRoundTheBoard(const TileBoard& board, const TilePair& pair);

// The next pair of the planned order whose two tiles are still on `board`; the pairs before it,
// whose tiles are gone, are passed over for good. Nothing when the plan is played out.
std::optional<TilePair> nextPlannedPair(const TileBoard& board, PlannedOrder& plan);

// Whether the pair can be played on `board` now: both its tiles there, of one type, linked.
bool playable(const TileBoard& board, const TilePair& pair);

// The pair a run plays next on `board`: `planned`, the next pair of its plan, while it is
// playable, and otherwise the first linkable pair in row-major order (the plan and the model part
// only if the plan was made on another board). Nothing when no pair links.
std::optional<TilePair> pairToPlay(const TileBoard& board, const std::optional<TilePair>& planned,
                                   PathArea area = PathArea::kInside);

// Row-major play until nothing links, as a run's ticks play the board: the first linkable pair
// is played again and again, its cells emptied on `board` each time. The pairs, in the order
// played; `board` is left as the play leaves it.
std::vector<TilePair> playRowMajorOrder(TileBoard& board, PathArea area = PathArea::kInside);

}  // namespace autoplayer
