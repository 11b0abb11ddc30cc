// The end-to-end board where row-major play dead-ends: the facts its comment states, checked on
// the file itself as the stand-in game reads it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "board_file.h"
#include "planner/clearing_plan.h"
#include "planner/plan_replay.h"
#include "support/stepping_clock.h"

namespace autoplayer {
namespace {

using testing::playsLegally;
using testing::rowMajorPlay;
using testing::SteppingClock;
using testing::tilesLeft;

TEST(RowMajorDeadEndBoard, StrandsRowMajorPlayButIsCleared) {
  std::ifstream file(std::string(AUTOPLAYER_E2E_BOARDS) + "/row_major_dead_end.txt");
  ASSERT_TRUE(file) << "cannot open the board file";
  std::ostringstream text;
  text << file.rdbuf();
  const standin::BoardParse parsed = standin::parseBoardText(text.str());
  ASSERT_TRUE(parsed.ok) << parsed.error;
  TileBoard board;
  for (int n = 1; n <= kVellomarkCells; ++n)
    board.cell(n).typeId = parsed.board.at(standin::cellAtIndex(n - 1));

  std::map<std::int32_t, int> perType;
  for (int n = 1; n <= kVellomarkCells; ++n)
    if (board.cell(n).typeId != 0) ++perType[board.cell(n).typeId];
  for (const auto& [type, count] : perType) EXPECT_EQ(count % 2, 0) << "type " << type;
  EXPECT_EQ(tilesLeft(board), 56);

  // Row-major play takes 3 pairs and strands the other 50 tiles.
  TileBoard byRowMajor = board;
  ASSERT_TRUE(playsLegally(byRowMajor, rowMajorPlay(board)));
  EXPECT_EQ(tilesLeft(byRowMajor), 50);

  // A standing clock: only the node budget can end the search, on any machine.
  SteppingClock clock(0);
  const ClearingPlan plan = planClearing(board, kDefaultPlanBudget, clock);
  EXPECT_EQ(plan.verdict, PlanVerdict::kCleared);
  TileBoard played = board;
  ASSERT_TRUE(playsLegally(played, plan.pairs));
  EXPECT_EQ(tilesLeft(played), 0);
}

}  // namespace
}  // namespace autoplayer
