// The board model: 19 x 11 cells addressed 1-based by (column, row) or flat number 1..209.
#pragma once

#include <array>
#include <cstdint>

#include "platform/byte_string.h"

namespace autoplayer {

// One cell image: a complete 26 x 30, 24-bit BMP file image (2454 bytes), or empty.
using TileImage = ByteString;

struct TilePoint {
  std::int32_t x = 0;  // column 1..19
  std::int32_t y = 0;  // row 1..11
  bool operator==(const TilePoint&) const = default;
};

// Two cells played together, `first` clicked first.
struct TilePair {
  TilePoint first;
  TilePoint second;
  bool operator==(const TilePair&) const = default;
};

struct Cell {
  std::int32_t typeId = 0;  // 0: empty; otherwise the tile type from the last analysis
  TileImage image;
};

class TileBoard {
 public:
  static constexpr int kColumns = 19;
  static constexpr int kRows = 11;
  static constexpr int kCells = kColumns * kRows;

  static constexpr int flatNumber(int x, int y) { return (y - 1) * kColumns + x; }
  static constexpr int flatNumber(TilePoint p) { return flatNumber(p.x, p.y); }
  static constexpr TilePoint pointOf(int n) {
    return TilePoint{(n - 1) % kColumns + 1, (n - 1) / kColumns + 1};
  }

  // n is a flat cell number 1..209.
  Cell& cell(int n) { return cells_[n - 1]; }
  const Cell& cell(int n) const { return cells_[n - 1]; }
  Cell& at(TilePoint p) { return cell(flatNumber(p)); }
  const Cell& at(TilePoint p) const { return cell(flatNumber(p)); }

  std::int32_t typeAt(int x, int y) const { return cell(flatNumber(x, y)).typeId; }
  bool isEmpty(int x, int y) const { return typeAt(x, y) == 0; }
  // Cells holding a tile.
  int tileCount() const {
    int tiles = 0;
    for (const Cell& c : cells_) tiles += c.typeId != 0;
    return tiles;
  }

 private:
  std::array<Cell, kCells> cells_{};
};

}  // namespace autoplayer
