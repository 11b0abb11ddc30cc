// What a run keeps from the F4 press that started it until it stops: how its clicks are kept on
// the game, the order it plays its pairs in, and where their paths may run.
#pragma once

#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"

namespace autoplayer {

struct AutoPlayRun {
  ClickGuard guard;
  PlannedOrder plan;
  // Round the board too on a board found in the picture of a game that allows it, until a checked
  // run sees such a pair not taken.
  PathArea paths = PathArea::kInside;
};

}  // namespace autoplayer
