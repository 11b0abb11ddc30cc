// Board text reading and writing.
#include "board_file.h"

#include <cctype>
#include <vector>

namespace standin {
namespace {

std::string lineError(int lineNumber, const std::string& what) {
  return "line " + std::to_string(lineNumber) + ": " + what;
}

// The words are views into the caller's text, not copies, so they last only as long as it does. A
// '\r' before the line end counts as whitespace and drops out.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A tile type: one to three decimal digits, value 0..99. No signs, no other characters.
bool readTileType(std::string_view word, int& type) {
  // Three digits at most keep the value within 999, so the sum below cannot overflow. Leading
  // zeros pass: "007" gives 7, while "0007" is refused.
  if (word.empty() || word.size() > 3) return false;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > kMaxTileType) return false;
  type = value;
  return true;
}

}  // namespace

// Stops at the first bad line, leaving ok false and the rows read before it in the board.
BoardParse parseBoardText(std::string_view text, int columns, int rows) {
  BoardParse result;
  result.board = Board(columns, rows);
  int row = 0;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Skipped lines count too, so an error names the line as an editor shows it.
    ++lineNumber;

    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words.front().front() == '#') continue;
    // Tested before the row is counted, so a surplus line never reaches Board::set, which does no
    // range check.
    if (row == rows) {
      result.error = lineError(lineNumber, "more than " + std::to_string(rows) + " rows");
      return result;
    }
    ++row;
    // The exact count is what keeps words[x - 1] in range below.
    if (static_cast<int>(words.size()) != columns) {
      result.error = lineError(lineNumber, std::to_string(words.size()) + " numbers, expected " +
                                               std::to_string(columns));
      return result;
    }
    for (int x = 1; x <= columns; ++x) {
      int type = 0;
      if (!readTileType(words[x - 1], type)) {
        std::string what(1, '\'');
        what.append(words[x - 1]).append("' is not a tile type 0..");
        what += std::to_string(kMaxTileType);
        result.error = lineError(lineNumber, what);
        return result;
      }
      result.board.set(CellPos{x, row}, type);
    }
  }
  // Only too few rows get here; a surplus has already returned.
  if (row != rows) {
    result.error = std::to_string(row) + " rows, expected " + std::to_string(rows);
    return result;
  }
  result.ok = true;
  return result;
}

std::string formatBoardRows(const Board& board) {
  std::string text;
  for (int y = 1; y <= board.rows(); ++y) {
    for (int x = 1; x <= board.columns(); ++x) {
      if (x > 1) text += ' ';
      text += std::to_string(board.at(CellPos{x, y}));
    }
    // The last row needs its '\n' too: GameSession::logBoardRows finds each row's end by it.
    text += '\n';
  }
  return text;
}

}  // namespace standin
