// The removal rule: at most two turns, through empty cells, optionally around the board.
#include "link_rule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_picture.h"

namespace standin {
namespace {

using testing::drawBoard;
using testing::mirrorBoard;
using testing::mirrorCell;

struct LinkCase {
  const char* name;
  std::vector<std::string> picture;
  CellPos a;
  CellPos b;
  bool inside;  // answer with paths on the board only
  bool around;  // answer with paths also around the board
};

const LinkCase kLinkCases[] = {
    {"side by side in a row", {"AA"}, {1, 1}, {2, 1}, true, true},
    {"side by side in a column", {"A", "A"}, {1, 1}, {1, 2}, true, true},
    {"straight over empty cells", {"..A....A"}, {3, 1}, {8, 1}, true, true},
    {"one turn through the corner in A's row", {"A..", "##A"}, {1, 1}, {3, 2}, true, true},
    {"one turn through the corner in A's column", {"A.#", "..A"}, {1, 1}, {3, 2}, true, true},
    {"two turns round a wall below", {"######", ".A#.A.", "......"}, {2, 2}, {5, 2}, true, true},
    {"two turns round a wall above", {"......", ".A#.A.", "######"}, {2, 2}, {5, 2}, true, true},
    {"walled in", {"###", "A#A", "###"}, {1, 2}, {3, 2}, false, false},
    {"three turns needed", {"####", "A#.A#", "...#"}, {1, 2}, {4, 2}, false, false},
    {"zigzag of three turns", {"A.##", "#.#A#", "....."}, {1, 1}, {4, 2}, false, false},
    {"only over the top edge", {"A#A", "###"}, {1, 1}, {3, 1}, false, true},
    {"only past the left edge", {"A#", "##", "A#"}, {1, 1}, {1, 3}, false, true},
    {"different pictures", {"AB"}, {1, 1}, {2, 1}, false, false},
    {"a tile with itself", {"A"}, {1, 1}, {1, 1}, false, false},
    {"empty cells", {".."}, {1, 1}, {2, 1}, false, false},
};

class LinkRuleTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkRuleTest, AnswersAsDrawn) {
  const LinkCase& c = GetParam();
  const Board board = drawBoard(c.picture);
  EXPECT_EQ(tilesLink(board, c.a, c.b, PathArea::InsideOnly), c.inside);
  EXPECT_EQ(tilesLink(board, c.a, c.b, PathArea::AroundBoard), c.around);
  EXPECT_EQ(tilesLink(board, c.b, c.a, PathArea::InsideOnly), c.inside) << "reversed";
  EXPECT_EQ(tilesLink(board, c.b, c.a, PathArea::AroundBoard), c.around) << "reversed";
}

// The rule knows no preferred side: in every mirror image of a case, and so against
// every edge of the board, the answers stay the same.
TEST_P(LinkRuleTest, SameAnswersInTheMirror) {
  const LinkCase& c = GetParam();
  for (const auto& [leftRight, topBottom] : {std::pair{true, false}, {false, true}, {true, true}}) {
    const Board board = mirrorBoard(drawBoard(c.picture), leftRight, topBottom);
    const CellPos a = mirrorCell(c.a, leftRight, topBottom);
    const CellPos b = mirrorCell(c.b, leftRight, topBottom);
    EXPECT_EQ(tilesLink(board, a, b, PathArea::InsideOnly), c.inside)
        << "mirror " << leftRight << topBottom;
    EXPECT_EQ(tilesLink(board, a, b, PathArea::AroundBoard), c.around)
        << "mirror " << leftRight << topBottom;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkRuleTest, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace_if(
                               name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); },
                               '_');
                           return name;
                         });

TEST(PathExists, IgnoresWhatTheEndCellsHold) {
  const Board board = drawBoard({".#A", "..."});
  EXPECT_TRUE(pathExists(board, {1, 1}, {3, 1}, PathArea::InsideOnly));
  EXPECT_FALSE(tilesLink(board, {1, 1}, {3, 1}, PathArea::InsideOnly));
}

TEST(ReachableEmptyCells, FindsOnlyThePocketOnTheBoard) {
  const Board board = drawBoard({"A.#", "###"});
  const std::vector<CellPos> inside = reachableEmptyCells(board, {1, 1}, PathArea::InsideOnly);
  EXPECT_EQ(inside, (std::vector<CellPos>{{2, 1}}));
}

TEST(ReachableEmptyCells, AroundTheBoardReachesColumnsPastTheWall) {
  const Board board = drawBoard({"A.#", "###"});
  const std::vector<CellPos> around = reachableEmptyCells(board, {1, 1}, PathArea::AroundBoard);
  auto has = [&](CellPos p) { return std::find(around.begin(), around.end(), p) != around.end(); };
  EXPECT_TRUE(has({2, 1}));
  EXPECT_TRUE(has({4, 11}));  // over the top, then down the free column 4
  EXPECT_TRUE(has({2, 3}));   // out to the left, down the outside, then along row 3
  EXPECT_FALSE(has({1, 1}));  // the start itself
  EXPECT_FALSE(has({3, 1}));  // a wall, not an empty cell
  // Every other empty cell is reached one of those two ways.
  EXPECT_EQ(around.size(), static_cast<size_t>(kCellCount - board.tileCount()));
  EXPECT_TRUE(std::is_sorted(around.begin(), around.end(), [](CellPos l, CellPos r) {
    return rowMajorIndex(l) < rowMajorIndex(r);
  }));
}

TEST(ReachableEmptyCells, WalledPocketStaysOutOfReach) {
  const Board board = drawBoard({"A", "", "", "...###", "...#.#", "...###"});
  for (PathArea area : {PathArea::InsideOnly, PathArea::AroundBoard}) {
    const std::vector<CellPos> cells = reachableEmptyCells(board, {1, 1}, area);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), CellPos{5, 5}), 0);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), CellPos{3, 5}), 1);
  }
}

}  // namespace
}  // namespace standin
