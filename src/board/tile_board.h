// The board model: columns x rows cells (Vellomark's 19 x 11 unless a run reads another board),
// addressed 1-based by (column, row) or by flat number 1..cells(), row by row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/byte_string.h"

namespace autoplayer {

// One cell image: a complete 26 x 30, 24-bit BMP file image (2454 bytes), or empty.
using TileImage = ByteString;

struct TilePoint {
  std::int32_t x = 0;  // column 1..columns
  std::int32_t y = 0;  // row 1..rows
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

// Vellomark's board, the size every board has until a run reads another.
inline constexpr int kVellomarkColumns = 19;
inline constexpr int kVellomarkRows = 11;
inline constexpr int kVellomarkCells = kVellomarkColumns * kVellomarkRows;

class TileBoard {
 public:
  // The sizes a board may have: from 1 x 1 up to the largest board a link game shows.
  static constexpr int kMostColumns = 40;
  static constexpr int kMostRows = 24;
  static constexpr int kMostCells = kMostColumns * kMostRows;

  TileBoard() : TileBoard(kVellomarkColumns, kVellomarkRows) {}
  // A size outside 1..kMostColumns x 1..kMostRows is brought inside it.
  TileBoard(int columns, int rows)
      : columns_(fit(columns, kMostColumns)),
        rows_(fit(rows, kMostRows)),
        cells_(static_cast<std::size_t>(columns_ * rows_)) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cells() const { return columns_ * rows_; }
  bool contains(TilePoint p) const {
    return p.x >= 1 && p.x <= columns_ && p.y >= 1 && p.y <= rows_;
  }

  int flatNumber(int x, int y) const { return (y - 1) * columns_ + x; }
  int flatNumber(TilePoint p) const { return flatNumber(p.x, p.y); }
  TilePoint pointOf(int n) const {
    return TilePoint{(n - 1) % columns_ + 1, (n - 1) / columns_ + 1};
  }

  // n is a flat cell number 1..cells().
  Cell& cell(int n) { return cells_[static_cast<std::size_t>(n - 1)]; }
  const Cell& cell(int n) const { return cells_[static_cast<std::size_t>(n - 1)]; }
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
  static int fit(int n, int most) { return n < 1 ? 1 : n > most ? most : n; }

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace autoplayer
