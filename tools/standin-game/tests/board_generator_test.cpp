// Generated boards: the right tiles, reproducible, and cleared by a scan-order player that
// only knows paths on the board.
#include "board_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "board_picture.h"

namespace standin {
namespace {

using testing::drawBoard;

// Type 0 is an empty cell and is skipped. A type without tiles gets no entry, so the size of the
// map is the number of types in use.
std::map<int, int> typeCounts(const Board& board) {
  std::map<int, int> counts;
  for (int i = 0; i < kCellCount; ++i) {
    if (const int type = board.at(cellAtIndex(i)); type != 0) ++counts[type];
  }
  return counts;
}

TEST(GenerateBoard, DefaultBoardsAreFullAndClearedByInsidePlay) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    GeneratorSettings settings;
    settings.seed = seed;
    const std::optional<Board> board = generateBoard(settings);
    ASSERT_TRUE(board) << "seed " << seed;
    // 104 pairs make 208 tiles on 19 x 11 = 209 cells, so one cell stays empty even on a full
    // board.
    EXPECT_EQ(board->tileCount(), 208) << "seed " << seed;

    // greedyPlay takes the tiles off the board it is given, so it plays on a copy.
    Board played = *board;
    const std::vector<PairMove> moves = greedyPlay(played, PathArea::InsideOnly);
    EXPECT_EQ(moves.size(), 104u) << "seed " << seed;
    EXPECT_EQ(played.tileCount(), 0) << "seed " << seed;
  }
}

struct SettingsCase {
  std::uint64_t seed;
  int types;
  int pairs;
};

// The leading :: is needed: inside this namespace a bare `testing` finds standin::testing, the
// board helpers, before GoogleTest's namespace.
class GenerateBoardSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(GenerateBoardSettings, SpreadsPairsEvenlyOverTheTypes) {
  const SettingsCase& c = GetParam();
  const std::optional<Board> board = generateBoard({c.seed, c.types, c.pairs});
  ASSERT_TRUE(board);
  EXPECT_EQ(board->tileCount(), 2 * c.pairs);

  const std::map<int, int> counts = typeCounts(*board);
  // Pairs are dealt so that two types differ by one pair at most. 104 pairs over 30 types give 104
  // / 30 = 3 with 14 left over, so a type has 3 or 4 pairs; 50 pairs over 7 types give 7 or 8.
  const int fewest = c.pairs / c.types;
  const int most = fewest + (c.pairs % c.types != 0 ? 1 : 0);
  for (const auto& [type, count] : counts) {
    EXPECT_GE(type, 1);
    EXPECT_LE(type, c.types);
    EXPECT_EQ(count % 2, 0) << "type " << type;
    EXPECT_GE(count / 2, fewest) << "type " << type;
    EXPECT_LE(count / 2, most) << "type " << type;
  }
  // The loop above visits only types that occur, so a missing type shows up only here. With 1 pair
  // and 10 types a single type is used; with 0 pairs the map is empty.
  EXPECT_EQ(static_cast<int>(counts.size()), std::min(c.types, c.pairs));

  Board played = *board;
  greedyPlay(played, PathArea::InsideOnly);
  EXPECT_EQ(played.tileCount(), 0);
}

// The table includes the limits: one type, all 99 types, no pairs at all, fewer pairs than types,
// and seed 0, which is a seed like the others.
INSTANTIATE_TEST_SUITE_P(Table, GenerateBoardSettings,
                         ::testing::Values(SettingsCase{3, 1, 104}, SettingsCase{4, 99, 104},
                                           SettingsCase{5, 30, 0}, SettingsCase{6, 10, 1},
                                           SettingsCase{7, 7, 50}, SettingsCase{8, 2, 103},
                                           SettingsCase{0, 30, 104}));

TEST(GenerateBoard, SameSeedSameBoardOtherSeedOtherBoard) {
  const std::optional<Board> first = generateBoard({42, 30, 104});
  const std::optional<Board> again = generateBoard({42, 30, 104});
  const std::optional<Board> other = generateBoard({43, 30, 104});
  // Stops the test here if a board is missing, since the lines below dereference all three.
  ASSERT_TRUE(first && again && other);
  EXPECT_EQ(*first, *again);
  EXPECT_NE(*first, *other);
}

// Each call breaks one limit by one: types run from 1 to 99 and pairs from 0 to 104. 105 pairs
// would need 210 tiles, one more than there are cells.
TEST(GenerateBoard, RefusesSettingsOutOfRange) {
  EXPECT_FALSE(generateBoard({1, 0, 10}));
  EXPECT_FALSE(generateBoard({1, 100, 10}));
  EXPECT_FALSE(generateBoard({1, 30, -1}));
  EXPECT_FALSE(generateBoard({1, 30, 105}));
}

struct FirstPairCase {
  const char* name;
  std::vector<std::string> picture;
  std::optional<PairMove> expected;
};

class FirstLinkablePair : public ::testing::TestWithParam<FirstPairCase> {};

TEST_P(FirstLinkablePair, FollowsRowMajorScan) {
  const FirstPairCase& c = GetParam();
  EXPECT_EQ(firstLinkablePair(drawBoard(c.picture), PathArea::InsideOnly), c.expected);
}

// In the "row-major, not nearest" case the scan starts at the B in 1 1, whose partner in 1 3 is
// reached around the A between them through the empty column 2. That settles the move before
// either A is tried.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstLinkablePair,
    ::testing::Values(
        FirstPairCase{"first two cells", {"AA"}, PairMove{{1, 1}, {2, 1}}},
        // The first tile's partners are walled off; the next tile with a partner plays.
        FirstPairCase{"first tile stuck", {"A#..BB", "##", "A"}, PairMove{{5, 1}, {6, 1}}},
        // Of two partners the earlier in row-major order wins, even if farther away.
        FirstPairCase{
            "earlier partner wins", {"A.................A", "A"}, PairMove{{1, 1}, {19, 1}}},
        FirstPairCase{"row-major, not nearest", {"B..A", "A", "B"}, PairMove{{1, 1}, {1, 3}}},
        FirstPairCase{"nothing links", {"A#A", "###"}, std::nullopt}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique, so case names must still differ after the replacement: "first two cells" becomes
      // "first_two_cells". The cast matters because isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// Walls at 2 1 and along row 2 shut both A tiles in against the top edge, so the only path between
// them runs above the board.
TEST(GreedyPlay, LeavesWhatOnlyAroundTheBoardCouldJoin) {
  Board board = drawBoard({"A#A", "###", "....BB"});
  const std::vector<PairMove> moves = greedyPlay(board, PathArea::InsideOnly);
  EXPECT_EQ(moves, (std::vector<PairMove>{{{5, 3}, {6, 3}}}));
  EXPECT_EQ(board.at({1, 1}), 1);
  EXPECT_EQ(board.at({3, 1}), 1);

  // The first board has already lost its B pair, so the second run starts from a fresh drawing.
  Board aroundBoard = drawBoard({"A#A", "###", "....BB"});
  greedyPlay(aroundBoard, PathArea::AroundBoard);
  EXPECT_EQ(aroundBoard.at({1, 1}), 0);
  EXPECT_EQ(aroundBoard.at({3, 1}), 0);
}

}  // namespace
}  // namespace standin
