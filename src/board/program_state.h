// The auto-player's whole memory: the board model and the values the event handlers share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/tile_board.h"
#include "platform/desktop.h"

namespace autoplayer {

// The order a run plays its pairs in when it was planned at its start; empty for a run that
// follows the row-major rule.
struct PlannedOrder {
  std::vector<TilePair> pairs;
  std::size_t next = 0;             // the first pair not yet played or passed over
  bool provenNotClearable = false;  // no order empties the board this run started on
};

// How a run keeps its clicks on the game, chosen when it starts.
struct ClickGuard {
  enum Kind {
    kNone,         // the test button's run: clicks go wherever gameRect points
    kGameWindow,   // F4 found the game window: clicks stop when it moves, closes or is covered,
                   // or a point would fall outside it or off every monitor
    kWholeScreen,  // F4 found no game window: no click lands on this program's own window
  } kind = kNone;
  WindowHandle window = 0;  // kGameWindow: the window the run is bound to
  // All monitors, in the run's coordinate space, read when the run starts and again when the
  // display changes.
  ScreenRect desk;

  // The run's clicks, and gameRect, are in the game window's coordinate space when it is bound
  // to one, and in the program's own otherwise.
  CoordinateSpace space() const { return kind == kGameWindow ? window : 0; }
};

struct ProgramState {
  TileBoard board;
  std::int32_t typeCounter = 0;  // tile types numbered since the last capture
  TileImage emptyTileImage;      // the empty-cell picture, learned once per run
  BitmapImage screenImage;       // the last snapshot
  WindowHandle gameWindow = 0;   // the window found by the last capture
  GameRect gameRect;             // the game window's rectangle when auto-play last started
  BoardOffset boardOffset;       // where the board sits in the window: cuts and clicks follow it
  std::int32_t hotkeyId = 0;     // F4's identifier, 0 if it could not be registered
  ClickGuard clickGuard;         // the running one's, or the last run's
  PlannedOrder plan;             // the running one's, or the last run's
};

std::unique_ptr<ProgramState> createProgramState();
// Frees every cell image, the board, the empty-cell picture, the snapshot and the state itself.
void releaseProgramState(std::unique_ptr<ProgramState>& state);

}  // namespace autoplayer
