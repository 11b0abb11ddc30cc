// The clearing planner's verdict in the words of the report.
#include "inspect/planner_verdict.h"

#include "planner/clearing_plan.h"

namespace autoplayer {
namespace {

const char* wordsFor(PlanVerdict verdict) {
  switch (verdict) {
    case PlanVerdict::kCleared:
      return "cleared";
    case PlanVerdict::kNotClearable:
      return "not clearable";
    case PlanVerdict::kUndecided:
      break;
  }
  return "undecided within the budget";
}

}  // namespace

PlannerHook clearingPlanner(Clock& clock) {
  return [&clock](const TileBoard& board) -> std::optional<PlannerVerdict> {
    const ClearingPlan plan = planClearing(board, kDefaultPlanBudget, clock);
    // The plan's length is the most pairs any order removes where the search proved it, and the
    // longest order it found otherwise.
    PlannerVerdict verdict{wordsFor(plan.verdict), plan.pairs.size(), std::nullopt};
    if (!plan.pairs.empty()) verdict.firstPair = plan.pairs.front();
    return verdict;
  };
}

}  // namespace autoplayer
