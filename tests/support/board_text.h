// Boards drawn as text for tests: one string per row, one character per column.
// '.' is an empty cell, '#' a blocking tile that matches nothing (each gets a type of its own),
// any other character a tile whose type is its character code. Rows shorter than the board and
// missing rows are filled with `fill`; boards are Vellomark's 19 x 11 unless sized otherwise.
#pragma once

#include <string>
#include <vector>

#include "board/tile_board.h"

namespace autoplayer::testing {

inline constexpr int kBlockerType = 1000;

inline TileBoard sizedBoardFromText(int columns, int rowCount, const std::vector<std::string>& rows,
                                    char fill = '.') {
  TileBoard board(columns, rowCount);
  for (int y = 1; y <= board.rows(); ++y) {
    for (int x = 1; x <= board.columns(); ++x) {
      char c = fill;
      if (y <= static_cast<int>(rows.size()) && x <= static_cast<int>(rows[y - 1].size()))
        c = rows[y - 1][x - 1];
      const int n = board.flatNumber(x, y);
      board.cell(n).typeId = c == '.'   ? 0
                             : c == '#' ? kBlockerType + n
                                        : static_cast<unsigned char>(c);
    }
  }
  return board;
}

inline TileBoard boardFromText(const std::vector<std::string>& rows, char fill = '.') {
  return sizedBoardFromText(kVellomarkColumns, kVellomarkRows, rows, fill);
}

inline std::string boardToText(const TileBoard& board) {
  std::string out;
  for (int y = 1; y <= board.rows(); ++y) {
    for (int x = 1; x <= board.columns(); ++x) {
      const int t = board.typeAt(x, y);
      out += t == 0             ? '.'
             : t > kBlockerType ? '#'
                                : (t >= 33 && t < 127 ? static_cast<char>(t) : '?');
    }
    out += '\n';
  }
  return out;
}

}  // namespace autoplayer::testing
