// Planning beside the window's thread: the plan that arrives is the search's own, and a search
// given up ends without waiting for its budget.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "app/planning.h"
#include "support/random_board.h"
#include "support/stepping_clock.h"

namespace autoplayer {
namespace {

// Waits, without a limit of its own (the test's timeout is the limit), for the plan.
ClearingPlan awaitPlan(Planning& planning) {
  for (;;) {
    if (std::optional<ClearingPlan> plan = planning.take()) return *std::move(plan);
    EXPECT_TRUE(planning.busy());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The node limit ends these searches; an hour of time never does.
constexpr PlanBudget kByNodes{2'000, 3'600'000};

TEST(BackgroundPlanning, HandsOverTheSearchsPlanOnce) {
  const TileBoard board = testing::randomBoard(208, 4, 11);
  testing::SteppingClock clock(0);
  const ClearingPlan expected = planClearing(board, kByNodes, clock);

  const std::unique_ptr<Planning> planning = backgroundPlanning();
  EXPECT_FALSE(planning->busy());
  planning->start(board, kByNodes);
  EXPECT_TRUE(planning->busy());
  const ClearingPlan plan = awaitPlan(*planning);
  EXPECT_EQ(plan.verdict, expected.verdict);
  EXPECT_EQ(plan.pairs, expected.pairs);
  EXPECT_FALSE(planning->busy());
  EXPECT_FALSE(planning->take().has_value());
}

TEST(BackgroundPlanning, ASearchGivenUpEndsAndLeavesNoPlan) {
  const TileBoard board = testing::randomBoard(208, 4, 12);
  // Without the stop, this search would run for its hour.
  constexpr PlanBudget kEndless{std::numeric_limits<std::int64_t>::max(), 3'600'000};
  const std::unique_ptr<Planning> planning = backgroundPlanning();
  planning->start(board, kEndless);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  planning->cancel();
  EXPECT_FALSE(planning->busy());
  EXPECT_FALSE(planning->take().has_value());

  // A new start gives up the search before it, and its own plan comes.
  planning->start(board, kEndless);
  planning->start(board, kByNodes);
  const ClearingPlan plan = awaitPlan(*planning);
  testing::SteppingClock clock(0);
  EXPECT_EQ(plan.pairs, planClearing(board, kByNodes, clock).pairs);
}

}  // namespace
}  // namespace autoplayer
