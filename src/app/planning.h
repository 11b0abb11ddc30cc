// A run's plan, searched for beside the window's thread: a search takes up to a second, and the
// window must answer F4 and Esc meanwhile. The run waits for the plan before its first click, so
// the order of play stays what the plan says.
#pragma once

#include <memory>
#include <optional>

#include "board/tile_board.h"
#include "planner/clearing_plan.h"

namespace autoplayer {

class Planning {
 public:
  virtual ~Planning() = default;
  // Starts planning `board` within `budget`, giving up any plan still being made.
  virtual void start(const TileBoard& board, const PlanBudget& budget) = 0;
  // The plan, once it is made, handed over once; nothing while it is being made or when none is.
  virtual std::optional<ClearingPlan> take() = 0;
  // Whether a plan is being made.
  virtual bool busy() const = 0;
  // Gives up the plan being made; the search has stopped when this returns.
  virtual void cancel() = 0;
};

// Plans on a thread of its own, with the budget's time limit on the steady clock.
std::unique_ptr<Planning> backgroundPlanning();

}  // namespace autoplayer
