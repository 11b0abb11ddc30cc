// The link test on hand-drawn boards: straight, one-turn and two-turn links, and the board edges.
#include "link/link_test.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace autoplayer {
namespace {

using testing::boardFromText;

// Checks the link functions on small drawn boards. A case gives the drawing, two tiles and the
// answers expected from the straight, one-turn and two-turn tests; the parameterised test asks
// these three layers separately and then canLink, which must say yes when at least one of them
// does. Cells left out of a drawing are filled with '#', so a path exists only where dots are
// drawn. Points are column and row, counted from 1 at the top left.
struct LinkCase {
  const char* name;
  std::vector<std::string> rows;  // unfilled cells are occupied by '#'
  TilePoint a;
  TilePoint b;
  bool straight;
  bool oneTurn;
  bool twoTurns;
};

class LinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCases, EachLayerAnswersAsDrawn) {
  const LinkCase& c = GetParam();
  const TileBoard board = boardFromText(c.rows, '#');
  EXPECT_EQ(linkStraight(board, c.a, c.b), c.straight);
  EXPECT_EQ(linkOneTurn(board, c.a, c.b), c.oneTurn);
  EXPECT_EQ(linkTwoTurns(board, c.a, c.b), c.twoTurns);
  // The layers are not exclusive, as CornerC2 expects both one and two turns, so this is an "or"
  // and not a choice. Called without an area, canLink keeps to the board, which the edge cases
  // depend on.
  EXPECT_EQ(canLink(board, c.a, c.b), c.straight || c.oneTurn || c.twoTurns);
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters and
// digits. The edge cases rely on the full 19 x 11 board: ten empty rows put the tiles in row 11,
// and 18 '#' put one in column 19.
INSTANTIATE_TEST_SUITE_P(
    Boards, LinkCases,
    ::testing::Values(
        LinkCase{"NeighboursInARow", {"AA#"}, {1, 1}, {2, 1}, true, false, false},
        LinkCase{"NeighboursInAColumn", {"A#", "A#", "##"}, {1, 1}, {1, 2}, true, false, false},
        LinkCase{"RowWithGap", {"A...A#"}, {1, 1}, {5, 1}, true, false, false},
        LinkCase{"ColumnWithGap", {"A", ".", ".", "A"}, {1, 1}, {1, 4}, true, false, false},
        LinkCase{"RowBlockedNoWayRound",
                 {"#####", "#A#A#", "#####"},
                 {2, 2},
                 {4, 2},
                 false,
                 false,
                 false},
        // The way round would leave the board above row 1 (or left of column 1, ...).
        LinkCase{"TopEdge", {"A#A#"}, {1, 1}, {3, 1}, false, false, false},
        LinkCase{"LeftEdge", {"A#", "##", "A#"}, {1, 1}, {1, 3}, false, false, false},
        LinkCase{"BottomEdge",
                 {"", "", "", "", "", "", "", "", "", "", "#A#A#"},
                 {2, 11},
                 {4, 11},
                 false,
                 false,
                 false},
        LinkCase{"RightEdge",
                 {"##################A", "###################", "##################A"},
                 {19, 1},
                 {19, 3},
                 false,
                 false,
                 false},
        LinkCase{"CornerC1", {"A..#", "##A#"}, {1, 1}, {3, 2}, false, true, false},
        LinkCase{"CornerC2", {"A##", "..A"}, {1, 1}, {3, 2}, false, true, true},
        LinkCase{"TwoTurnsThroughRow3",
                 {"######", "#A#.A#", "#....#", "######"},
                 {2, 2},
                 {5, 2},
                 false,
                 false,
                 true},
        LinkCase{"TwoTurnsOverTheTop",
                 {"#....#", "#A##A#", "######"},
                 {2, 2},
                 {5, 2},
                 false,
                 false,
                 true},
        LinkCase{"TwoTurnsSideways",
                 {"#A####", "#.####", "#...##", "###.##", "##.A##"},
                 {2, 1},
                 {4, 5},
                 false,
                 false,
                 true}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(LinkStraight, EmptyBNeverLinksStraightButOneTurnIgnoresB) {
  TileBoard board = boardFromText({"A....", "....#"}, '#');
  // The way along row 1 is free, so the answer comes from the empty target alone.
  EXPECT_FALSE(linkStraight(board, {1, 1}, {4, 1}));
  EXPECT_FALSE(linkStraight(board, {1, 1}, {1, 2}));
  // Same corner walk whether B is empty or not.
  EXPECT_TRUE(linkOneTurn(board, {1, 1}, {4, 2}));
  // Fills the target and leaves the way as it was: right along row 1 to column 4, then down one
  // row.
  board.at({4, 2}).typeId = 'A';
  EXPECT_TRUE(linkOneTurn(board, {1, 1}, {4, 2}));
}

TEST(LinkOneTurn, SameRowOrColumnNeverTurns) {
  // Filled with '.', so nothing blocks a path and the refusals come from the shared row or column.
  const TileBoard board = boardFromText({"A..A", "....", "A..."}, '.');
  EXPECT_FALSE(linkOneTurn(board, {1, 1}, {4, 1}));
  EXPECT_FALSE(linkOneTurn(board, {1, 1}, {1, 3}));
}

}  // namespace
}  // namespace autoplayer
