// Plans judged from outside the planner: each pair replayed under canLink and under the
// breadth-first reference, and row-major play for comparison.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "autoplay/pair_search.h"
#include "board/tile_board.h"
#include "link/link_test.h"
#include "support/reference_link.h"

namespace autoplayer::testing {

inline int tilesLeft(const TileBoard& board) {
  int count = 0;
  for (int n = 1; n <= kVellomarkCells; ++n) count += board.cell(n).typeId != 0;
  return count;
}

// Plays `pairs` on `board`, stopping at the first pair that is not a legal move at its turn:
// two distinct tiles of one type, the earlier one in row-major order first, joined by a path
// of at most two turns both by canLink and by the reference search. `board` is left as far
// as the plan got.
inline ::testing::AssertionResult playsLegally(TileBoard& board,
                                               const std::vector<TilePair>& pairs) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const TilePair& p = pairs[i];
    std::ostringstream where;
    where << "pair " << i << " (" << p.first.x << "," << p.first.y << ")-(" << p.second.x << ","
          << p.second.y << "): ";
    const std::int32_t type = board.at(p.first).typeId;
    if (type == 0 || board.at(p.second).typeId != type)
      return ::testing::AssertionFailure() << where.str() << "not two tiles of one type";
    if (board.flatNumber(p.first) >= board.flatNumber(p.second))
      return ::testing::AssertionFailure() << where.str() << "not in row-major order";
    if (!canLink(board, p.first, p.second))
      return ::testing::AssertionFailure() << where.str() << "canLink says no";
    if (!pathWithinTwoTurns(board, p.first, p.second))
      return ::testing::AssertionFailure() << where.str() << "the reference search finds no path";
    board.at(p.first).typeId = 0;
    board.at(p.second).typeId = 0;
  }
  return ::testing::AssertionSuccess();
}

// The pairs row-major play takes from `board` until nothing links.
inline std::vector<TilePair> rowMajorPlay(TileBoard board) {
  return playRowMajorOrder(board);
}

}  // namespace autoplayer::testing
