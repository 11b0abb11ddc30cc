// Capture of the game window into the program state's snapshot.
#pragma once

#include <optional>

#include "board/board_finder.h"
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
    kGameWindow,        // the game window, captured and analysed
    kWholeScreen,       // no window has the title: the whole screen, captured and analysed
    kMinimisedGame,     // the game window is minimised: nothing was read
    kWindowUnderBoard,  // no window has the title; a board found on the screen, read in the
                        // window under its centre (`window`)
  } kind = kWholeScreen;
  WindowHandle window = 0;  // the window read, 0 for the whole screen
  // What the general reader found, when Vellomark's layout did not read as a board.
  std::optional<BoardSearch> search;
};

// What an F4 press reads: the capture, analysed into the board where the board is found in it
// (calibrateAndAnalyse, which sets the layout for the run), with the game window looked up
// once. When that read does not look like a board, the general reader looks for one in the same
// picture (readFoundBoard); on the whole screen, the window under a board it finds becomes the
// window read, so that a run on it is kept on that window. A minimised game window is not read
// at all: its snapshot is black and its rectangle far off-screen, so reading it would invent a
// board (and might learn a black cell as the empty-cell picture for the whole run).
BoardRead readGameBoard(ProgramState& state, Desktop& desktop);

}  // namespace autoplayer
