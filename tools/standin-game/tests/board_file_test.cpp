// Board text: reading what tests write by hand, writing what the log shows.
#include "board_file.h"

#include <gtest/gtest.h>

#include "board_generator.h"

namespace standin {
namespace {

// Each row gets its own line break, so `row` must come without one, and a count of 0 gives an
// empty text.
std::string rowsOf(int count, const std::string& row) {
  std::string text;
  for (int i = 0; i < count; ++i) text += row + "\n";
  return text;
}

const std::string kEmptyRow = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// An empty row whose first number is replaced by `word`, with its line break.
std::string rowStartingWith(const std::string& word) {
  std::string row = word;
  // Appending from index 1 drops the empty row's leading 0 but keeps the space after it. "x"
  // becomes "x 0 0 ...", still 19 entries, so the bad word is the row's only fault.
  row.append(kEmptyRow, 1).append("\n");
  return row;
}

TEST(BoardFile, WrittenBoardReadsBackTheSame) {
  const std::optional<Board> board = generateBoard({9, 30, 104});
  ASSERT_TRUE(board);
  const std::string text = formatBoardRows(*board);
  const BoardParse parse = parseBoardText(text);
  ASSERT_TRUE(parse.ok) << parse.error;
  EXPECT_EQ(parse.board, *board);
}

TEST(BoardFile, WritesElevenRowsOfNineteenNumbers) {
  Board board;
  board.set({1, 1}, 7);
  board.set({19, 11}, 42);
  const std::string text = formatBoardRows(board);
  // 19 one-digit numbers, 18 spaces and the line break make 38 characters. The last row is one
  // longer because 42 has two digits.
  EXPECT_EQ(text.substr(0, 38), "7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(text.substr(text.size() - 39), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 42\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

TEST(BoardFile, SkipsCommentsAndBlankLinesAndAcceptsAnySpacing) {
  std::string text = "# a pair joined only around the top edge\n\n";
  // A tab, a run of spaces and a carriage return before the line break must all count as plain
  // spacing.
  text += "3\t0   3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  text += rowsOf(10, kEmptyRow);
  text += "\n";
  const BoardParse parse = parseBoardText(text);
  ASSERT_TRUE(parse.ok) << parse.error;
  EXPECT_EQ(parse.board.at({1, 1}), 3);
  EXPECT_EQ(parse.board.at({3, 1}), 3);
  EXPECT_EQ(parse.board.tileCount(), 2);
}

struct BadBoardCase {
  const char* name;
  std::string text;
  std::string error;
};

TEST(BoardFile, ExplainsWhatIsWrong) {
  // Apart from the cases about the number of rows, each text has 11 rows, such as 2 + 1 + 8 for
  // the short row, so only the named fault can be reported. Too few rows shows only at the end of
  // the text, so that message carries no line number, while a surplus row is reported at its own
  // line.
  const BadBoardCase cases[] = {
      {"too few rows", rowsOf(10, kEmptyRow), "10 rows, expected 11"},
      {"no rows", "# nothing\n", "0 rows, expected 11"},
      {"too many rows", rowsOf(12, kEmptyRow), "line 12: more than 11 rows"},
      {"short row", rowsOf(2, kEmptyRow) + "0 0 0\n" + rowsOf(8, kEmptyRow),
       "line 3: 3 numbers, expected 19"},
      {"long row", kEmptyRow + " 0\n" + rowsOf(10, kEmptyRow), "line 1: 20 numbers, expected 19"},
      {"word", rowStartingWith("x") + rowsOf(10, kEmptyRow),
       "line 1: 'x' is not a tile type 0..99"},
      {"negative", rowStartingWith("-1") + rowsOf(10, kEmptyRow),
       "line 1: '-1' is not a tile type 0..99"},
      {"too big", rowsOf(4, kEmptyRow) + rowStartingWith("100") + rowsOf(6, kEmptyRow),
       "line 5: '100' is not a tile type 0..99"},
      {"fraction", rowStartingWith("1.5") + rowsOf(10, kEmptyRow),
       "line 1: '1.5' is not a tile type 0..99"},
  };
  for (const BadBoardCase& c : cases) {
    const BoardParse parse = parseBoardText(c.text);
    EXPECT_FALSE(parse.ok) << c.name;
    EXPECT_EQ(parse.error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace standin
