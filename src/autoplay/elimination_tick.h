// One auto-play tick: find a pair to play, click it, clear it. The pair is the next one of the
// run's planned order while that still links, and otherwise the first linkable pair in
// row-major order.
#pragma once

#include "autoplay/run.h"
#include "board/program_state.h"
#include "platform/desktop.h"

namespace autoplayer {

// What a tick did; the window that hosts the ticks decides what follows.
enum class TickOutcome {
  kClickedPair,      // a pair was clicked and cleared from the model
  kNothingLinkable,  // no pair links on the model: nothing was clicked
  kLeftTheGame,      // a guarded run's game window moved or closed, or the pair would land
                     // outside it: nothing was clicked
  kCovered,          // a window lies over the game where the pair is: the pair was not clicked,
                     // or only its first tile, and it stays in the model
  kRefused,          // the system did not take a click: the pair stays in the model
  kMouseMoved,       // the user moved the mouse: the pair was not clicked, or only its first
                     // tile, and it stays in the model
};

TickOutcome eliminateOnePair(ProgramState& state, AutoPlayRun& run, Platform& platform);

}  // namespace autoplayer
