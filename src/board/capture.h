// Capture of the game window into the program state's snapshot.
#pragma once

#include "board/program_state.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr const char* kGameTitle = "Vellomark";

// Finds the game window by its title, snapshots it (the whole screen when there is none) into
// screenImage and resets typeCounter.
void captureGameWindow(ProgramState& state, Desktop& desktop);

// What an F4 press reads: the capture, analysed into the board. A minimised game window is not
// read at all, and the answer is false: its snapshot is black and its rectangle far off-screen,
// so reading it would invent a board (and might learn a black cell as the empty-cell picture for
// the whole run).
bool readGameBoard(ProgramState& state, Desktop& desktop);

}  // namespace autoplayer
