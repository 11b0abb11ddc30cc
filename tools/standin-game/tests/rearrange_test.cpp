// Rearranging a stuck board: same cells, same tiles, and a pair that links when one can.
#include "rearrange.h"

#include <gtest/gtest.h>

#include "board_checks.h"
#include "board_generator.h"
#include "board_picture.h"

namespace standin {
namespace {

using testing::sameCellsOccupied;
using testing::typeCounts;

// Columns 1..3 full: 33 tiles, one pair of type 1 and 31 types of one tile each. Among the
// occupied cells only neighbours and cells of column 3 (through empty column 4) are joined,
// about one pair of cells in five, so a random order mostly leaves the pair apart. As given,
// the pair sits in two walled-in cells, so the board is stuck.
Board oneLonePairBoard() {
  Board board;
  int next = 2;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= 3; ++x) {
      const bool pairCell = CellPos{x, y} == CellPos{1, 1} || CellPos{x, y} == CellPos{2, 6};
      board.set({x, y}, pairCell ? 1 : next++);
    }
  }
  return board;
}

// The board's premise: a plain random order of its tiles mostly leaves it stuck.
TEST(Rearrange, RandomOrdersOfTheLonePairBoardMostlyStayStuck) {
  const Board board = oneLonePairBoard();
  ASSERT_EQ(typeCounts(board).at(1), 2);
  ASSERT_EQ(board.tileCount(), 33);
  ASSERT_FALSE(firstLinkablePair(board, PathArea::InsideOnly));
  int linking = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    std::vector<int> types;
    for (int i = 0; i < kCellCount; ++i) {
      if (!board.isEmpty(cellAtIndex(i))) types.push_back(board.at(cellAtIndex(i)));
    }
    Random random(seed);
    random.shuffle(types);
    Board shuffled = board;
    size_t next = 0;
    for (int i = 0; i < kCellCount; ++i) {
      if (!board.isEmpty(cellAtIndex(i))) shuffled.set(cellAtIndex(i), types[next++]);
    }
    if (firstLinkablePair(shuffled, PathArea::InsideOnly)) ++linking;
  }
  EXPECT_LT(linking, 12);
}

TEST(Rearrange, KeepsCellsAndTypesAndLeavesAPairThatLinks) {
  const Board board = oneLonePairBoard();
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // With no random order to try, the order is built around two joined cells.
    for (int randomTries : {0, kRearrangeRandomTries}) {
      Random random(seed);
      const Board result = rearrangeTiles(board, PathArea::InsideOnly, random, randomTries);
      EXPECT_TRUE(sameCellsOccupied(result, board)) << seed;
      EXPECT_EQ(typeCounts(result), typeCounts(board)) << seed;
      EXPECT_TRUE(firstLinkablePair(result, PathArea::InsideOnly)) << seed << " " << randomTries;
    }
  }
}

TEST(Rearrange, TheSameRandomSourceGivesTheSameOrder) {
  const Board board = oneLonePairBoard();
  Random first(5);
  Random second(5);
  Random other(6);
  const Board a = rearrangeTiles(board, PathArea::InsideOnly, first);
  EXPECT_EQ(rearrangeTiles(board, PathArea::InsideOnly, second), a);
  EXPECT_NE(rearrangeTiles(board, PathArea::InsideOnly, other), a);
}

TEST(Rearrange, TilesThatCanNeverPairStayStuck) {
  const Board board = testing::drawBoard({"A.B", "", "C..D"});
  Random random(3);
  const Board result = rearrangeTiles(board, PathArea::InsideOnly, random);
  EXPECT_TRUE(sameCellsOccupied(result, board));
  EXPECT_EQ(typeCounts(result), typeCounts(board));
  EXPECT_FALSE(firstLinkablePair(result, PathArea::InsideOnly));

  Random again(3);
  EXPECT_EQ(rearrangeTiles(Board{}, PathArea::InsideOnly, again), Board{});
}

}  // namespace
}  // namespace standin
