// The stand-in game's board: 19 x 11 cells, 1-based (column, row), 0 for an empty cell.
#pragma once

#include <array>

namespace standin {

inline constexpr int kColumns = 19;
inline constexpr int kRows = 11;
inline constexpr int kCellCount = kColumns * kRows;
// Tile pictures carry their type number as up to two digits, so types stay below 100.
inline constexpr int kMaxTileType = 99;

struct CellPos {
  int x = 0;  // column 1..19
  int y = 0;  // row 1..11
  bool operator==(const CellPos&) const = default;
};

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
  int at(CellPos p) const { return types_[rowMajorIndex(p)]; }
  void set(CellPos p, int type) { types_[rowMajorIndex(p)] = type; }
  bool isEmpty(CellPos p) const { return at(p) == 0; }

  int tileCount() const {
    int count = 0;
    for (int type : types_) count += type != 0 ? 1 : 0;
    return count;
  }

  bool operator==(const Board&) const = default;

 private:
  std::array<int, kCellCount> types_{};
};

}  // namespace standin
