// The link rule on bit masks, for searches that ask it thousands of times a position. It answers
// exactly as canLink does on the same board and path area; its tests hold the two side by side.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/tile_board.h"
#include "link/link_test.h"

namespace autoplayer {

// Which cells hold a tile, kept twice: by row and by column, so that both a row and a column are
// one load away. Lines hold the ring around the board too when paths may run there (always
// empty); points given and asked about are 1-based as on the board.
class OccupancyGrid {
 public:
  // An empty grid of Vellomark's size.
  OccupancyGrid() : OccupancyGrid(kVellomarkColumns, kVellomarkRows) {}
  // An empty grid of this size (within TileBoard's sizes).
  OccupancyGrid(int columns, int rows, PathArea area = PathArea::kInside)
      : ring_(area == PathArea::kWithRing ? 1 : 0),
        width_(columns + 2 * ring_),
        height_(rows + 2 * ring_) {}
  explicit OccupancyGrid(const TileBoard& board, PathArea area = PathArea::kInside)
      : OccupancyGrid(board.columns(), board.rows(), area) {
    for (int y = 1; y <= board.rows(); ++y)
      for (int x = 1; x <= board.columns(); ++x)
        if (!board.isEmpty(x, y)) occupy(x, y);
  }

  // A tile is put on the cell, or taken off it.
  void occupy(int x, int y) {
    rows_[line(y)] |= bit(line(x));
    columns_[line(x)] |= bit(line(y));
  }
  void vacate(int x, int y) {
    rows_[line(y)] &= ~bit(line(x));
    columns_[line(x)] &= ~bit(line(y));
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
    const int ax = line(a.x), ay = line(a.y), bx = line(b.x), by = line(b.y);
    if (ax != bx) {
      const Run fromA = emptyRun(columns_[ax], ay, height_);
      const Run fromB = emptyRun(columns_[bx], by, height_);
      const std::uint64_t between = strictlyBetween(ax, bx);
      for (int y = std::max(fromA.low, fromB.low), last = std::min(fromA.high, fromB.high);
           y <= last; ++y)
        if ((rows_[y] & between) == 0) return true;
    }
    if (ay != by) {
      const Run fromA = emptyRun(rows_[ay], ax, width_);
      const Run fromB = emptyRun(rows_[by], bx, width_);
      const std::uint64_t between = strictlyBetween(ay, by);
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

  // A board coordinate's 0-based place on its line.
  int line(int coordinate) const { return coordinate - 1 + ring_; }
  static std::uint64_t bit(int i) { return std::uint64_t{1} << i; }

  // The 0-based stretch of a line around index i (i itself included, whatever it holds) that a
  // tile at i sees straight along the line: up to the nearest filled cell on each side.
  static Run emptyRun(std::uint64_t line, int i, int length) {
    const std::uint64_t before = line & (bit(i) - 1);
    const std::uint64_t after = line & ~((bit(i) << 1) - 1);
    return Run{before != 0 ? static_cast<int>(std::bit_width(before)) : 0,
               after != 0 ? std::countr_zero(after) - 1 : length - 1};
  }

  static std::uint64_t strictlyBetween(int i, int j) {
    const int low = std::min(i, j) + 1;
    const int high = std::max(i, j) - 1;
    if (low > high) return 0;
    return ((bit(high) << 1) - 1) & ~(bit(low) - 1);
  }

  int ring_;
  int width_;   // cells on a row, the ring's included
  int height_;  // cells on a column, the ring's included
  std::array<std::uint64_t, TileBoard::kMostRows + 2> rows_{};
  std::array<std::uint64_t, TileBoard::kMostColumns + 2> columns_{};
};

}  // namespace autoplayer
