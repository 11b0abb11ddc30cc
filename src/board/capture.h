// Capture of the game window into the program state's snapshot.
#pragma once

#include "board/program_state.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr const char* kGameTitle = "Vellomark";

// Finds the game window by its title, snapshots it (the whole screen when there is none) into
// screenImage and resets typeCounter.
void captureGameWindow(ProgramState& state, Desktop& desktop);

}  // namespace autoplayer
