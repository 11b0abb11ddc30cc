// What a run keeps from the F4 press that started it until it stops: how its clicks are kept on
// the game, and the order it plays its pairs in.
#pragma once

#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"

namespace autoplayer {

struct AutoPlayRun {
  ClickGuard guard;
  PlannedOrder plan;
};

}  // namespace autoplayer
