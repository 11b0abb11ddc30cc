// The end-to-end board where row-major play dead-ends: the facts its comment states, checked on
// the file itself.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "planner/clearing_plan.h"
#include "planner/plan_replay.h"
#include "platform/clock.h"

namespace autoplayer {
namespace {

using testing::playsLegally;
using testing::rowMajorPlay;
using testing::tilesLeft;

// A board file: 11 lines of 19 whitespace-separated numbers, 0 for an empty cell; blank lines
// and lines starting with '#' are skipped.
::testing::AssertionResult readBoardFile(const std::string& path, TileBoard& board) {
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "cannot open " << path;
  int y = 0;
  for (std::string line; std::getline(file, line);) {
    std::string first;
    if (!(std::istringstream(line) >> first) || first.front() == '#') continue;
    if (++y > TileBoard::kRows) return ::testing::AssertionFailure() << "more than 11 rows";
    std::istringstream words(line);
    for (int x = 1; x <= TileBoard::kColumns; ++x) {
      int type = -1;
      if (!(words >> type) || type < 0 || type > 99)
        return ::testing::AssertionFailure() << "row " << y << ": bad number at column " << x;
      board.at({x, y}).typeId = type;
    }
    if (std::string rest; words >> rest)
      return ::testing::AssertionFailure() << "row " << y << ": more than 19 numbers";
  }
  if (y != TileBoard::kRows) return ::testing::AssertionFailure() << y << " rows";
  return ::testing::AssertionSuccess();
}

TEST(RowMajorDeadEndBoard, StrandsRowMajorPlayButIsCleared) {
  TileBoard board;
  ASSERT_TRUE(readBoardFile(std::string(AUTOPLAYER_E2E_BOARDS) + "/row_major_dead_end.txt", board));

  std::map<std::int32_t, int> perType;
  for (int n = 1; n <= TileBoard::kCells; ++n)
    if (board.cell(n).typeId != 0) ++perType[board.cell(n).typeId];
  for (const auto& [type, count] : perType) EXPECT_EQ(count % 2, 0) << "type " << type;
  EXPECT_EQ(tilesLeft(board), 56);

  // Row-major play takes 3 pairs and strands the other 50 tiles.
  TileBoard byRowMajor = board;
  ASSERT_TRUE(playsLegally(byRowMajor, rowMajorPlay(board)));
  EXPECT_EQ(tilesLeft(byRowMajor), 50);

  SteadyClock clock;
  const ClearingPlan plan = planClearing(board, kDefaultPlanBudget, clock);
  EXPECT_EQ(plan.verdict, PlanVerdict::kCleared);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, plan.pairs));
  EXPECT_EQ(tilesLeft(played), 0);
}

}  // namespace
}  // namespace autoplayer
