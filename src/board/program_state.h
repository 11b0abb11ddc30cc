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

struct ProgramState {
  TileBoard board;
  std::int32_t typeCounter = 0;  // tile types numbered since the last capture
  TileImage emptyTileImage;      // the empty-cell picture, learned once per run
  BitmapImage screenImage;       // the last snapshot
  WindowHandle gameWindow = 0;   // the window found by the last capture
  GameRect gameRect;             // the game window's rectangle when auto-play last started
  BoardOffset boardOffset;       // where the board sits in the window: cuts and clicks follow it
  std::int32_t hotkeyId = 0;     // F4's identifier, 0 if it could not be registered
  // The game window a running F4 start is bound to: clicks stop when it moves, closes or would
  // be missed. 0 for runs that are not guarded (whole-screen mode, the test button).
  WindowHandle guardedWindow = 0;
  PlannedOrder plan;  // the running one's, or the last run's
};

std::unique_ptr<ProgramState> createProgramState();
// Frees every cell image, the board, the empty-cell picture, the snapshot and the state itself.
void releaseProgramState(std::unique_ptr<ProgramState>& state);

}  // namespace autoplayer
