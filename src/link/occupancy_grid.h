// The link rule on bit masks, for searches that ask it thousands of times a position. It answers
// exactly as canLink does on the same board; its tests hold the two side by side.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/tile_board.h"

namespace autoplayer {

// Which cells hold a tile, kept twice: by row (bit x-1 of rows[y-1]) and by column (bit y-1 of
// columns[x-1]), so that both a row and a column are one load away. Points are 1-based as on the
// board.
class OccupancyGrid {
 public:
  OccupancyGrid() = default;
  explicit OccupancyGrid(const TileBoard& board) {
    for (int y = 1; y <= TileBoard::kRows; ++y)
      for (int x = 1; x <= TileBoard::kColumns; ++x)
        if (!board.isEmpty(x, y)) occupy(x, y);
  }

  // A tile is put on the cell, or taken off it.
  void occupy(int x, int y) {
    rows_[y - 1] |= 1u << (x - 1);
    columns_[x - 1] |= 1u << (y - 1);
  }
  void vacate(int x, int y) {
    rows_[y - 1] &= ~(1u << (x - 1));
    columns_[x - 1] &= ~(1u << (y - 1));
  }

  // A path of at most two turns through empty cells joins A and B. The cells of A and B
  // themselves are never looked at, so either may already be empty.
  //
  // Every such path has a middle segment: a row y that leaves A's column and reaches B's column,
  // or a column x between their rows (a straight or one-turn path is the case where the middle
  // segment sits on A's or B's own line). So the path exists when some row y is reachable
  // straight up or down from both A and B and is clear strictly between their columns, or the
  // same with rows and columns exchanged.
  bool links(TilePoint a, TilePoint b) const {
    if (a.x != b.x) {
      const Run fromA = emptyRun(columns_[a.x - 1], a.y - 1, TileBoard::kRows);
      const Run fromB = emptyRun(columns_[b.x - 1], b.y - 1, TileBoard::kRows);
      const std::uint32_t between = strictlyBetween(a.x - 1, b.x - 1);
      for (int y = std::max(fromA.low, fromB.low), last = std::min(fromA.high, fromB.high);
           y <= last; ++y)
        if ((rows_[y] & between) == 0) return true;
    }
    if (a.y != b.y) {
      const Run fromA = emptyRun(rows_[a.y - 1], a.x - 1, TileBoard::kColumns);
      const Run fromB = emptyRun(rows_[b.y - 1], b.x - 1, TileBoard::kColumns);
      const std::uint32_t between = strictlyBetween(a.y - 1, b.y - 1);
      for (int x = std::max(fromA.low, fromB.low), last = std::min(fromA.high, fromB.high);
           x <= last; ++x)
        if ((columns_[x] & between) == 0) return true;
    }
    return false;
  }

 private:
  struct Run {
    int low;
    int high;
  };

  // The 0-based stretch of a line around index i (i itself included, whatever it holds) that a
  // tile at i sees straight along the line: up to the nearest filled cell on each side.
  static Run emptyRun(std::uint32_t line, int i, int length) {
    const std::uint32_t before = line & ((1u << i) - 1u);
    const std::uint32_t after = line & ~((2u << i) - 1u);
    return Run{before != 0 ? static_cast<int>(std::bit_width(before)) : 0,
               after != 0 ? std::countr_zero(after) - 1 : length - 1};
  }

  static std::uint32_t strictlyBetween(int i, int j) {
    const int low = std::min(i, j) + 1;
    const int high = std::max(i, j) - 1;
    if (low > high) return 0;
    return ((2u << high) - 1u) & ~((1u << low) - 1u);
  }

  std::array<std::uint32_t, TileBoard::kRows> rows_{};
  std::array<std::uint32_t, TileBoard::kColumns> columns_{};
};

}  // namespace autoplayer
