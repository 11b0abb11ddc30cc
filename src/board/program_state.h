// The auto-player's whole memory: the board model and the values the event handlers share.
#pragma once

#include <cstdint>
#include <memory>

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/tile_board.h"
#include "platform/desktop.h"

namespace autoplayer {

struct ProgramState {
  TileBoard board;
  std::int32_t typeCounter = 0;  // tile types numbered since the last capture
  TileImage emptyTileImage;      // the empty-cell picture, learned once per run
  BitmapImage screenImage;       // the last snapshot
  WindowHandle gameWindow = 0;   // the window found by the last capture
  GameRect gameRect;             // the game window's rectangle when auto-play last started
  BoardOffset boardOffset;       // where the board sits in the window: cuts and clicks follow it
  std::int32_t hotkeyId = 0;     // the start key's identifier, 0 if none could be registered
};

std::unique_ptr<ProgramState> createProgramState();
// Frees every cell image, the board, the empty-cell picture, the snapshot and the state itself.
void releaseProgramState(std::unique_ptr<ProgramState>& state);

}  // namespace autoplayer
