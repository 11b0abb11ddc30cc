// The clearing planner: legal plans, the verdicts against exhaustive search and the budgets.
#include "planner/clearing_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>

#include "planner/plan_replay.h"
#include "support/board_text.h"
#include "support/random_board.h"
#include "support/stepping_clock.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardToText;
using testing::playsLegally;
using testing::randomBoard;
using testing::rowMajorPlay;
using testing::SteppingClock;
using testing::tilesLeft;

constexpr PlanBudget kNoTimeLimit{2'000'000, 1'000'000'000};

ClearingPlan plan(const TileBoard& board, const PlanBudget& budget = kNoTimeLimit) {
  SteppingClock clock(0);
  return planClearing(board, budget, clock);
}

// ---- fixtures -----------------------------------------------------------------------------------

TEST(PlanClearing, EmptyBoardIsClearedWithoutPairs) {
  const ClearingPlan p = plan(TileBoard{}, PlanBudget{0, 0});
  EXPECT_EQ(p.verdict, PlanVerdict::kCleared);
  EXPECT_TRUE(p.pairs.empty());
}

TEST(PlanClearing, TypeWithAnOddCountIsNotClearable) {
  TileBoard board = boardFromText({"A.A", "", "B"});
  const ClearingPlan p = plan(board);
  EXPECT_EQ(p.verdict, PlanVerdict::kNotClearable);
  EXPECT_EQ(p.mostPairsRemovable, 1);
  EXPECT_EQ(p.pairs, (std::vector<TilePair>{{{1, 1}, {3, 1}}}));
}

// Row-major play takes the two neighbouring As of row 2 first, which leaves A and B crossed
// on a diagonal: each tile's only ways out run through the other type. Taking the first A with
// the A at (4,3) instead, over the top, lets the Bs meet, and then the last As.
const std::vector<std::string> kCrossedPairs = {
    "",
    ".AA",
    "..BA",
    "..AB",
};

struct DeadEndCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::string> leftByRowMajor;
};

class RowMajorDeadEnd : public ::testing::TestWithParam<DeadEndCase> {};

TEST_P(RowMajorDeadEnd, IsClearedByThePlan) {
  const TileBoard board = boardFromText(GetParam().rows);
  TileBoard byRowMajor = board;
  ASSERT_TRUE(playsLegally(byRowMajor, rowMajorPlay(board)));
  EXPECT_EQ(boardToText(byRowMajor), boardToText(boardFromText(GetParam().leftByRowMajor)));

  const ClearingPlan p = plan(board);
  EXPECT_EQ(p.verdict, PlanVerdict::kCleared);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, p.pairs));
  EXPECT_EQ(tilesLeft(played), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RowMajorDeadEnd,
    ::testing::Values(
        DeadEndCase{"CrossedPairs", kCrossedPairs, {"", "", "..BA", "..AB"}},
        // Six As: row-major play pairs (3,1) with (1,2), which no clearing order does, and
        // ends on a crossed A and B. The two pairings of the As that clear the board both keep
        // (3,2) with (4,2), so a search that rules out a pair of As must leave that one open.
        DeadEndCase{"SixOfAType", {"FFAD", "ACAA", "ABEC", "BADE"}, {"", "", "AB", "BA"}}),
    [](const ::testing::TestParamInfo<DeadEndCase>& info) { return std::string(info.param.name); });

TEST(PlanClearing, CornerDeadlockIsNotClearableAndTheRestStillGoes) {
  // C and D in the top-left corner can never go: each C is shut in by the Ds and each D by the
  // Cs, as a path around them would need three turns. The crossed pairs from above can all go,
  // in the right order.
  std::vector<std::string> rows = {"CD", "DC"};
  for (std::size_t i = 1; i < kCrossedPairs.size(); ++i)
    rows.push_back(std::string(8, '.') + kCrossedPairs[i]);
  const TileBoard board = boardFromText(rows);
  ASSERT_EQ(rowMajorPlay(board).size(), 1u);

  const ClearingPlan p = plan(board);
  EXPECT_EQ(p.verdict, PlanVerdict::kNotClearable);
  EXPECT_EQ(p.mostPairsRemovable, 3);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, p.pairs));
  EXPECT_EQ(boardToText(played), boardToText(boardFromText({"CD", "DC"})));
}

// ---- against trying every order -----------------------------------------------------------------

// The most pairs any order of play removes, found by trying every order (a position met again
// is looked up). Gives up, returning -1, past `positionLimit` positions.
class EveryOrder {
 public:
  EveryOrder(const TileBoard& board, std::size_t positionLimit)
      : board_(board), limit_(positionLimit) {
    std::map<std::int32_t, std::vector<int>> byType;
    for (int n = 1; n <= kVellomarkCells; ++n) {
      if (board.cell(n).typeId == 0) continue;
      byType[board.cell(n).typeId].push_back(static_cast<int>(points_.size()));
      points_.push_back(board.pointOf(n));
    }
    for (const auto& [type, tiles] : byType)
      for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j) pairs_.emplace_back(tiles[i], tiles[j]);
  }

  int mostPairs() {
    std::string left(points_.size(), '1');
    const int most = mostFrom(left, static_cast<int>(points_.size()));
    return gaveUp_ ? -1 : most;
  }

 private:
  int mostFrom(std::string& left, int tiles) {
    if (const auto it = seen_.find(left); it != seen_.end()) return it->second;
    if (seen_.size() > limit_) {
      gaveUp_ = true;
      return 0;
    }
    int most = 0;
    for (const auto& [i, j] : pairs_) {
      if (2 * most == tiles) break;
      if (left[i] == '0' || left[j] == '0' || !canLink(board_, points_[i], points_[j])) continue;
      const std::int32_t type = board_.at(points_[i]).typeId;
      board_.at(points_[i]).typeId = board_.at(points_[j]).typeId = 0;
      left[i] = left[j] = '0';
      most = std::max(most, 1 + mostFrom(left, tiles - 2));
      left[i] = left[j] = '1';
      board_.at(points_[i]).typeId = board_.at(points_[j]).typeId = type;
    }
    seen_.emplace(left, most);
    return most;
  }

  TileBoard board_;
  std::size_t limit_;
  std::vector<TilePoint> points_;
  std::vector<std::pair<int, int>> pairs_;  // of tiles of one type
  std::unordered_map<std::string, int> seen_;
  bool gaveUp_ = false;
};

struct BoardMix {
  int tiles;
  int perType;
  int boards;
};

// Nearly full boards: few moves are ever open, so every order can be tried, yet the planner
// has real decisions to make, and on some boards searches long enough to probe its pairs.
// Boards where trying every order takes too long are left out.
TEST(PlanClearing, AgreesWithTryingEveryOrder) {
  int compared = 0;
  int cleared = 0;
  int searchedLong = 0;
  for (const BoardMix mix : {BoardMix{200, 4, 30}, BoardMix{192, 4, 30}, BoardMix{184, 4, 30},
                             BoardMix{198, 6, 20}, BoardMix{192, 8, 10}}) {
    for (int i = 0; i < mix.boards; ++i) {
      const TileBoard board = randomBoard(mix.tiles, mix.perType, 1000u * mix.tiles + i);
      const int most = EveryOrder(board, 1500).mostPairs();
      if (most < 0) continue;
      ++compared;
      SCOPED_TRACE(::testing::Message()
                   << mix.tiles << " tiles, " << mix.perType << " a type, board " << i);
      const ClearingPlan p = plan(board);
      TileBoard played = board;
      ASSERT_TRUE(playsLegally(played, p.pairs));
      if (2 * most == mix.tiles) {
        ++cleared;
        EXPECT_EQ(p.verdict, PlanVerdict::kCleared);
      } else {
        EXPECT_EQ(p.verdict, PlanVerdict::kNotClearable);
        EXPECT_EQ(p.mostPairsRemovable, most);
        EXPECT_EQ(static_cast<int>(p.pairs.size()), most);
      }
      searchedLong += p.nodes > 50;
    }
  }
  EXPECT_GE(compared, 80);
  EXPECT_GE(cleared, 15);
  EXPECT_GE(searchedLong, 15);
}

// ---- random boards ------------------------------------------------------------------------------

TEST(PlanClearing, PlansAreLegalAndKeepTheirVerdict) {
  for (const BoardMix mix :
       {BoardMix{40, 4, 10}, BoardMix{144, 4, 25}, BoardMix{160, 4, 25}, BoardMix{176, 4, 25},
        BoardMix{120, 2, 10}, BoardMix{168, 6, 10}, BoardMix{200, 8, 6}}) {
    for (int i = 0; i < mix.boards; ++i) {
      const TileBoard board = randomBoard(mix.tiles, mix.perType, 7000u + i);
      const ClearingPlan p = plan(board, PlanBudget{kDefaultPlanBudget.nodes, 1'000'000'000});
      SCOPED_TRACE(::testing::Message()
                   << mix.tiles << " tiles, " << mix.perType << " a type, board " << i);
      TileBoard played = board;
      ASSERT_TRUE(playsLegally(played, p.pairs));
      if (p.verdict == PlanVerdict::kCleared) {
        EXPECT_EQ(tilesLeft(played), 0);
        continue;
      }
      if (p.verdict == PlanVerdict::kUndecided) continue;
      // Row-major play is one order of play: where it clears, the board is clearable.
      const std::size_t byRowMajor = rowMajorPlay(board).size();
      EXPECT_LT(2 * byRowMajor, static_cast<std::size_t>(mix.tiles));
      if (p.mostPairsRemovable >= 0) {
        EXPECT_EQ(static_cast<int>(p.pairs.size()), p.mostPairsRemovable);
        EXPECT_GE(p.pairs.size(), byRowMajor);
        EXPECT_FALSE(firstLinkablePair(played).has_value()) << "the most pairs, and one more";
      }
    }
  }
}

// Pairs placed in reverse play, as the stand-in game lays out its boards: each pair goes on
// two empty cells that a path joins on the board as it stands, so the reverse order clears it.
TileBoard reversePlayBoard(int pairs, int types, std::uint32_t seed) {
  std::mt19937 random(seed);
  TileBoard board;
  for (int placed = 0; placed < pairs; ++placed) {
    std::vector<int> empties;
    for (int n = 1; n <= kVellomarkCells; ++n)
      if (board.cell(n).typeId == 0) empties.push_back(n);
    std::shuffle(empties.begin(), empties.end(), random);
    for (int n : empties) {
      std::vector<int> partners;
      testing::searchWithinTwoTurns(board, board.pointOf(n), [&](int x, int y) {
        const int m = board.flatNumber(x, y);
        if (m != n && board.isEmpty(x, y)) partners.push_back(m);
        return false;
      });
      if (partners.empty()) continue;
      const int partner =
          partners[std::uniform_int_distribution<std::size_t>(0, partners.size() - 1)(random)];
      board.cell(n).typeId = board.cell(partner).typeId = placed % types + 1;
      break;
    }
  }
  return board;
}

TEST(PlanClearing, ClearsBoardsLaidOutInReversePlay) {
  for (const auto& [pairs, types] : {std::pair{104, 30}, std::pair{90, 45}, std::pair{80, 20}}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      const TileBoard board = reversePlayBoard(pairs, types, seed);
      const ClearingPlan p = plan(board, PlanBudget{kDefaultPlanBudget.nodes, 1'000'000'000});
      EXPECT_EQ(p.verdict, PlanVerdict::kCleared) << pairs << " pairs, seed " << seed;
      TileBoard played = board;
      ASSERT_TRUE(playsLegally(played, p.pairs));
      EXPECT_EQ(tilesLeft(played), 0);
    }
  }
}

// ---- budgets and determinism --------------------------------------------------------------------

constexpr std::int64_t kSmallNodeBudget = 60;

// The first of some seeded boards that the search cannot decide within kSmallNodeBudget nodes.
TileBoard boardNeedingALongSearch() {
  for (std::uint32_t seed = 1; seed < 400; ++seed) {
    const TileBoard board = randomBoard(160, 4, seed);
    if (plan(board, PlanBudget{kSmallNodeBudget, 1'000'000'000}).verdict != PlanVerdict::kUndecided)
      continue;
    return board;
  }
  ADD_FAILURE() << "no board needs a long search";
  return TileBoard{};
}

TEST(PlanBudget, NodeBudgetStopsTheSearchWithALegalPlan) {
  const TileBoard board = boardNeedingALongSearch();
  const ClearingPlan p = plan(board, PlanBudget{kSmallNodeBudget, 1'000'000'000});
  EXPECT_EQ(p.verdict, PlanVerdict::kUndecided);
  EXPECT_EQ(p.nodes, kSmallNodeBudget);
  EXPECT_EQ(p.mostPairsRemovable, -1);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, p.pairs));
  EXPECT_NE(plan(board).verdict, PlanVerdict::kUndecided) << "a bigger budget decides the board";
}

TEST(PlanBudget, WithoutNodesThereIsNoPlan) {
  const TileBoard board = boardNeedingALongSearch();
  const ClearingPlan p = plan(board, PlanBudget{0, 1'000'000'000});
  EXPECT_EQ(p.verdict, PlanVerdict::kUndecided);
  EXPECT_EQ(p.nodes, 0);
  EXPECT_TRUE(p.pairs.empty());
}

TEST(PlanBudget, TimeBudgetStopsTheSearch) {
  const TileBoard board = boardNeedingALongSearch();
  constexpr PlanBudget kBudget{100'000, 20};
  SteppingClock standing(0);
  const ClearingPlan untimed = planClearing(board, kBudget, standing);
  ASSERT_NE(untimed.verdict, PlanVerdict::kUndecided) << "the node budget alone decides it";

  // 10 ms a reading: the budget runs out at the second reading after the start.
  SteppingClock clock(10);
  const ClearingPlan p = planClearing(board, kBudget, clock);
  EXPECT_EQ(p.verdict, PlanVerdict::kUndecided);
  EXPECT_LT(p.nodes, untimed.nodes);
  EXPECT_GE(clock.reads, 3);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, p.pairs));
}

// The plan follows from the board's tiles and the node budget alone: not from the clock while its
// limit is far off, not from the cell images, and not from anything an earlier search left
// behind.
TEST(PlanClearing, ThePlanDependsOnlyOnTheTilesAndTheNodeBudget) {
  const TileBoard hard = boardNeedingALongSearch();
  for (const auto& [board, nodes] :
       {std::pair{hard, kSmallNodeBudget}, std::pair{hard, kNoTimeLimit.nodes},
        std::pair{randomBoard(144, 4, 3), kNoTimeLimit.nodes},
        std::pair{randomBoard(176, 4, 3), kNoTimeLimit.nodes}}) {
    const PlanBudget budget{nodes, 1'000'000'000};
    const ClearingPlan first = plan(board, budget);
    // Other searches in between, of other boards and of this one.
    plan(randomBoard(160, 4, 11));
    plan(board, PlanBudget{nodes / 2, 1'000'000'000});
    TileBoard pictured = board;
    for (int n = 1; n <= kVellomarkCells; ++n)
      pictured.cell(n).image = ByteString(8, static_cast<std::uint8_t>(n));
    SteppingClock movingClock(1);
    const ClearingPlan second = planClearing(pictured, budget, movingClock);
    EXPECT_GT(movingClock.reads, 1);
    EXPECT_EQ(first.verdict, second.verdict);
    EXPECT_EQ(first.pairs, second.pairs);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(first.mostPairsRemovable, second.mostPairsRemovable);
  }
}

}  // namespace
}  // namespace autoplayer
