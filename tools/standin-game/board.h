// The stand-in game's board: columns x rows cells, 1-based (column, row), 0 for an empty cell.
// The standard board is 19 x 11; other sizes come from --layout.
#pragma once

#include <cstddef>
#include <vector>

namespace standin {

inline constexpr int kColumns = 19;
inline constexpr int kRows = 11;
inline constexpr int kCellCount = kColumns * kRows;
// The sizes --layout accepts.
inline constexpr int kMinColumns = 4;
inline constexpr int kMaxColumns = 40;
inline constexpr int kMinRows = 4;
inline constexpr int kMaxRows = 24;
// Tile pictures carry their type number as up to two digits, so types stay below 100.
inline constexpr int kMaxTileType = 99;

struct CellPos {
  int x = 0;  // column 1..columns
  int y = 0;  // row 1..rows
  bool operator==(const CellPos&) const = default;
};

// The standard board's cells, for code and tests that only ever see that board.
inline constexpr bool onBoard(CellPos p) {
  return p.x >= 1 && p.x <= kColumns && p.y >= 1 && p.y <= kRows;
}

// Position in row-major order, 0..208: the order in which a player scanning rows meets cells.
inline constexpr int rowMajorIndex(CellPos p) {
  return (p.y - 1) * kColumns + (p.x - 1);
}
inline constexpr CellPos cellAtIndex(int index) {
  return CellPos{index % kColumns + 1, index / kColumns + 1};
}

class Board {
 public:
  Board() : Board(kColumns, kRows) {}
  Board(int columns, int rows)
      : columns_(columns), rows_(rows), types_(static_cast<std::size_t>(columns) * rows, 0) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellCount() const { return columns_ * rows_; }

  bool contains(CellPos p) const { return p.x >= 1 && p.x <= columns_ && p.y >= 1 && p.y <= rows_; }
  // Row-major order, as rowMajorIndex for this board's width.
  int indexOf(CellPos p) const { return (p.y - 1) * columns_ + (p.x - 1); }
  CellPos cellAt(int index) const { return CellPos{index % columns_ + 1, index / columns_ + 1}; }

  int at(CellPos p) const { return types_[indexOf(p)]; }
  void set(CellPos p, int type) { types_[indexOf(p)] = type; }
  bool isEmpty(CellPos p) const { return at(p) == 0; }

  int tileCount() const {
    int count = 0;
    for (int type : types_) count += type != 0 ? 1 : 0;
    return count;
  }

  bool operator==(const Board&) const = default;

 private:
  int columns_;
  int rows_;
  std::vector<int> types_;
};

}  // namespace standin
