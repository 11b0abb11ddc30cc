// Capture of the game window: the one place where the auto-player looks at the screen.
#include "board/capture.h"

#include "board/classification.h"

namespace autoplayer {

void captureGameWindow(ProgramState& state, Desktop& desktop) {
  // A missing window is not an error: handle 0 snapshots the whole screen, and the analysis
  // reads the cells relative to its top-left corner. A failed snapshot is empty, so the load
  // fails and screenImage is left without a picture.
  state.gameWindow = desktop.findWindow(kGameTitle);
  state.screenImage.loadFromBmp(desktop.snapshot(state.gameWindow));
  // Type numbers start again from 1 for every new snapshot.
  state.typeCounter = 0;
}

bool readGameBoard(ProgramState& state, Desktop& desktop) {
  const WindowHandle game = desktop.findWindow(kGameTitle);
  if (game != 0 && desktop.isMinimised(game)) return false;
  captureGameWindow(state, desktop);
  analyseBoard(state);
  return true;
}

}  // namespace autoplayer
