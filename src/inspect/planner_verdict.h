// The planner's answer for inspect mode's report: the same search a planned run makes.
#pragma once

#include "inspect/inspect_run.h"
#include "platform/clock.h"

namespace autoplayer {

// Plans the board with the budget a run uses and says what came of it.
PlannerHook clearingPlanner(Clock& clock);

}  // namespace autoplayer
