// Capture of the game window: the one place where the auto-player looks at the screen.
#include "board/capture.h"

#include <utility>

#include "board/board_calibration.h"
#include "board/found_board.h"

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

// The window under the centre of a board found on the whole screen, when it holds the whole board
// and is not one of ours; 0 otherwise.
WindowHandle windowUnder(const BoardLayout& board, Desktop& desktop, GameRect& rect) {
  const WindowPoint first = board.cutCorner({1, 1});
  const WindowPoint last = board.cutCorner({board.columns, board.rows});
  const int right = last.x + board.x.cutSize;
  const int bottom = last.y + board.y.cutSize;
  const WindowHandle window = desktop.windowAt(0, (first.x + right) / 2, (first.y + bottom) / 2);
  if (window == 0 || desktop.isOwnWindow(window) || !desktop.windowRect(window, rect)) return 0;
  const bool holdsBoard =
      rect.left <= first.x && rect.top <= first.y && right <= rect.right && bottom <= rect.bottom;
  return holdsBoard ? window : 0;
}

// Whether a window in front of `behind` (of ours only, when the board lies in no window) lies over
// the board or within a cell of its edge, the board being in a picture whose corner is at
// `origin` on the screen: a board a window cuts may be part of a larger one, whose paths would
// run through tiles the picture does not show.
bool windowInFront(const BoardLayout& board, ScreenPoint origin, WindowHandle behind,
                   Desktop& desktop) {
  const WindowPoint first = board.cutCorner({1, 1});
  const WindowPoint last = board.cutCorner({board.columns, board.rows});
  const int pitchX = static_cast<int>(board.x.pitch + 0.5);
  const int pitchY = static_cast<int>(board.y.pitch + 0.5);
  const ScreenRect around{origin.x + first.x - pitchX, origin.y + first.y - pitchY,
                          origin.x + last.x + board.x.cutSize + pitchX,
                          origin.y + last.y + board.y.cutSize + pitchY};
  for (const Desktop::ShownWindow& shown : desktop.shownWindows(0)) {
    if (shown.window == behind) break;
    if (behind == 0 && !desktop.isOwnWindow(shown.window)) continue;
    const ScreenRect& r = shown.rect;
    if (r.left < around.right && around.left < r.right && r.top < around.bottom &&
        around.top < r.bottom)
      return true;
  }
  return false;
}

// Reads a board the general reader finds in the snapshot, if it finds one, instead of the
// Vellomark read; the empty-cell picture that read may have learned is given back.
void readWithGeneralReader(ProgramState& state, Desktop& desktop, BoardRead& read,
                           const TileImage& emptyPictureBefore) {
  read.search = findBoard(state.screenImage);
  if (!read.search->board) return;
  const BoardLayout found = *read.search->board;
  // The whole-screen picture starts at the screen's corner, so its pixels are screen pixels.
  GameRect rect{};
  const WindowHandle behind =
      read.kind == BoardRead::kGameWindow ? read.window : windowUnder(found, desktop, rect);
  ScreenPoint origin{0, 0};
  if (GameRect game{}; read.kind == BoardRead::kGameWindow && desktop.windowRect(read.window, game))
    origin = ScreenPoint{game.left, game.top};
  if (windowInFront(found, origin, behind, desktop)) {
    read.search->board.reset();
    read.search->bestRejected =
        "the board found lies under or beside a window in front of it: part of it may be hidden";
    return;
  }
  state.emptyTileImage = emptyPictureBefore;
  // On the whole screen the board is read once, in the window under it; a window that cannot be
  // captured leaves the board played on the screen.
  if (BitmapImage picture; read.kind == BoardRead::kWholeScreen && behind != 0 &&
                           picture.loadFromBmp(desktop.snapshot(behind))) {
    state.screenImage = std::move(picture);
    state.gameWindow = behind;
    readFoundBoard(state, found.movedBy(-rect.left, -rect.top));
    read.kind = BoardRead::kWindowUnderBoard;
    read.window = behind;
    return;
  }
  readFoundBoard(state, found);
}

}  // namespace

void captureGameWindow(ProgramState& state, Desktop& desktop) {
  captureWindow(state, desktop, desktop.findWindow(kGameTitle));
}

BoardRead readGameBoard(ProgramState& state, Desktop& desktop) {
  const WindowHandle game = desktop.findWindow(kGameTitle);
  if (game != 0 && desktop.isMinimised(game)) return BoardRead{BoardRead::kMinimisedGame, game, {}};
  captureWindow(state, desktop, game);
  const TileImage emptyPictureBefore = state.emptyTileImage;
  state.foundReading.reset();
  calibrateAndAnalyse(state);
  BoardRead read{game != 0 ? BoardRead::kGameWindow : BoardRead::kWholeScreen, game, {}};
  if (!readAsVellomark(state)) readWithGeneralReader(state, desktop, read, emptyPictureBefore);
  return read;
}

}  // namespace autoplayer
