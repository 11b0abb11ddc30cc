// Boards drawn as text for tests: '.' empty, 'A'..'Z' tile types 1..26, '#' a wall: a tile
// of a type of its own (99, 98, ... in drawing order), so walls never pair with anything.
// Rows and columns not drawn are empty.
#pragma once

#include <string>
#include <vector>

#include "board.h"

namespace standin::testing {

inline Board drawBoard(const std::vector<std::string>& rows) {
  Board board;
  int nextWall = kMaxTileType;
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    const std::string& row = rows[y - 1];
    for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
      const char c = row[x - 1];
      const int type = c == '#' ? nextWall-- : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0;
      board.set(CellPos{x, y}, type);
    }
  }
  return board;
}

// The board seen in a mirror: left-right and/or top-bottom.
inline CellPos mirrorCell(CellPos p, bool leftRight, bool topBottom) {
  return CellPos{leftRight ? kColumns + 1 - p.x : p.x, topBottom ? kRows + 1 - p.y : p.y};
}

inline Board mirrorBoard(const Board& board, bool leftRight, bool topBottom) {
  Board mirrored;
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos p = cellAtIndex(i);
    mirrored.set(mirrorCell(p, leftRight, topBottom), board.at(p));
  }
  return mirrored;
}

}  // namespace standin::testing
