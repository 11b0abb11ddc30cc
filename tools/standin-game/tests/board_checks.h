// What a rearrangement must keep: which cells hold tiles, and how many tiles of each type.
#pragma once

#include <map>

#include "board.h"

namespace standin::testing {

inline std::map<int, int> typeCounts(const Board& board) {
  std::map<int, int> counts;
  for (int i = 0; i < kCellCount; ++i) {
    if (!board.isEmpty(cellAtIndex(i))) ++counts[board.at(cellAtIndex(i))];
  }
  return counts;
}

inline bool sameCellsOccupied(const Board& a, const Board& b) {
  for (int i = 0; i < kCellCount; ++i) {
    if (a.isEmpty(cellAtIndex(i)) != b.isEmpty(cellAtIndex(i))) return false;
  }
  return true;
}

}  // namespace standin::testing
