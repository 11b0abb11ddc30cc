// Boards as text: one line per row of whitespace-separated integers, 0 for an empty cell; the
// standard board has 11 lines of 19.
#pragma once

#include <string>
#include <string_view>

#include "board.h"

namespace standin {

struct BoardParse {
  bool ok = false;
  Board board;
  std::string error;  // when !ok: what is wrong, with the line number
};

// Blank lines and lines starting with '#' are skipped. Every other line is one board row.
// Tile types are 0..99; odd counts of a type are allowed (a board may hold a lone tile).
// The text must hold exactly `rows` such lines of `columns` numbers each.
BoardParse parseBoardText(std::string_view text, int columns = kColumns, int rows = kRows);

// The rows, each its numbers separated by single spaces, each row ending in '\n'.
std::string formatBoardRows(const Board& board);

}  // namespace standin
