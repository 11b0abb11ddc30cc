// The clearing planner's verdict in the words of the report.
#include "inspect/planner_verdict.h"

#include "planner/clearing_plan.h"

namespace autoplayer {

PlannerHook clearingPlanner(Clock& clock) {
  return [&clock](const TileBoard& board) -> std::optional<PlannerVerdict> {
    const ClearingPlan plan = planClearing(board, kDefaultPlanBudget, clock);
    switch (plan.verdict) {
      case PlanVerdict::kCleared:
        return PlannerVerdict{"cleared", plan.pairs.size()};
      case PlanVerdict::kNotClearable:
        // The most pairs any order removes, when the search got that far; else its best order.
        return PlannerVerdict{"not clearable",
                              plan.mostPairsRemovable >= 0
                                  ? static_cast<std::size_t>(plan.mostPairsRemovable)
                                  : plan.pairs.size()};
      case PlanVerdict::kUndecided:
        return PlannerVerdict{"undecided within the budget", plan.pairs.size()};
    }
    return std::nullopt;
  };
}

}  // namespace autoplayer
