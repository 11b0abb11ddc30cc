// The planner line of inspect mode's report comes from the planner a run uses.
#include "inspect/planner_verdict.h"

#include <gtest/gtest.h>

#include "support/board_text.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

TEST(ClearingPlanner, SaysWhatThePlannerFound) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* verdict;
    std::size_t pairs;
  };
  const Case cases[] = {
      // Row-major play strands this one; a planned order takes all three pairs.
      {"a row-major dead end", {"", ".AA", "..BA", "..AB"}, "cleared", 3},
      // The Cs and Ds of the corner shut each other in; only the Es go.
      {"a corner deadlock", {"CD", "DC", "", "EE"}, "not clearable", 1},
  };
  testing::FakeDesktop desktop;
  const PlannerHook planner = clearingPlanner(desktop);
  for (const Case& c : cases) {
    const std::optional<PlannerVerdict> v = planner(testing::boardFromText(c.rows));
    ASSERT_TRUE(v.has_value()) << c.name;
    EXPECT_EQ(v->verdict, c.verdict) << c.name;
    EXPECT_EQ(v->pairs, c.pairs) << c.name;
  }
}

}  // namespace
}  // namespace autoplayer
