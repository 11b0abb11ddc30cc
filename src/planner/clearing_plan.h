// An order of play that empties the board, found by searching positions instead of taking the
// first linkable pair: the row-major order strands tiles on many boards that another order clears.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "board/tile_board.h"
#include "platform/clock.h"

namespace autoplayer {

enum class PlanVerdict {
  kCleared,       // `pairs` empties the board
  kNotClearable,  // every order was ruled out; `pairs` removes as many pairs as the search found
  kUndecided,     // a budget ran out first
};

// The search stops at whichever limit it reaches first. The node limit makes plans
// reproducible: the same board and node limit always give the same plan. The time limit is a
// safety net for slow or busy machines; when it is what stopped the search, the plan depends on
// the machine and its load.
struct PlanBudget {
  std::int64_t nodes;         // positions searched
  std::int64_t milliseconds;  // by the Clock handed to planClearing
};

// What a run plans with as it starts: the node limit normally ends a long search, and the time
// limit only steps in on a slower or busier machine (figures in the README).
inline constexpr PlanBudget kDefaultPlanBudget{20'000, 1'000};

struct ClearingPlan {
  PlanVerdict verdict = PlanVerdict::kUndecided;
  // The order to play, each pair with its earlier cell in row-major order first. Unless the
  // verdict is kCleared it is the longest order the search found; a run goes on from its end in
  // row-major order, as it does whenever its plan gives it no pair.
  std::vector<TilePair> pairs;
  // kNotClearable: the most pairs any order removes, when the search for it finished within the
  // budget; -1 otherwise.
  int mostPairsRemovable = -1;
  std::int64_t nodes = 0;  // positions searched (at most the budget's nodes)
};

// `stop` ends the search early, as a budget running out does: a search beside the window's
// thread is stopped when the run it plans for is.
ClearingPlan planClearing(const TileBoard& board, const PlanBudget& budget, Clock& clock,
                          std::stop_token stop = {});

}  // namespace autoplayer
