// Capture of the game window into the program state's snapshot.
#pragma once

#include "board/program_state.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr const char* kGameTitle = "Vellomark";

// Finds the game window by its title, snapshots it (the whole screen when there is none) into
// screenImage and resets typeCounter.
void captureGameWindow(ProgramState& state, Desktop& desktop);

// What an F4 press read.
struct BoardRead {
  enum Kind {
    kGameWindow,     // the game window, captured and analysed
    kWholeScreen,    // no window has the title: the whole screen, captured and analysed
    kMinimisedGame,  // the game window is minimised: nothing was read
  } kind = kWholeScreen;
  WindowHandle window = 0;  // the game window found, 0 for none
};

// What an F4 press reads: the capture, analysed into the board where the board is found in it
// (calibrateAndAnalyse, which sets boardOffset for the run), with the game window looked up
// once. A minimised game window is not read at all: its snapshot is black and its rectangle far
// off-screen, so reading it would invent a board (and might learn a black cell as the
// empty-cell picture for the whole run).
BoardRead readGameBoard(ProgramState& state, Desktop& desktop);

}  // namespace autoplayer
