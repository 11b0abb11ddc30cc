// Capture of the game window: the one place where the auto-player looks at the screen.
#include "board/capture.h"

#include "board/board_calibration.h"

namespace autoplayer {
namespace {

void captureWindow(ProgramState& state, Desktop& desktop, WindowHandle window) {
  // A missing window is not an error: handle 0 snapshots the whole screen, and the analysis
  // reads the cells relative to its top-left corner. A failed snapshot is empty, so the load
  // fails and screenImage is left without a picture.
  state.gameWindow = window;
  state.screenImage.loadFromBmp(desktop.snapshot(window));
  // Type numbers start again from 1 for every new snapshot.
  state.typeCounter = 0;
}

}  // namespace

void captureGameWindow(ProgramState& state, Desktop& desktop) {
  captureWindow(state, desktop, desktop.findWindow(kGameTitle));
}

BoardRead readGameBoard(ProgramState& state, Desktop& desktop) {
  const WindowHandle game = desktop.findWindow(kGameTitle);
  if (game != 0 && desktop.isMinimised(game)) return BoardRead{BoardRead::kMinimisedGame, game};
  captureWindow(state, desktop, game);
  calibrateAndAnalyse(state);
  return BoardRead{game != 0 ? BoardRead::kGameWindow : BoardRead::kWholeScreen, game};
}

}  // namespace autoplayer
