// The auto-player's whole memory: the board model and the values the event handlers share.
#pragma once

#include <cstdint>
#include <memory>

#include "board/bitmap_image.h"
#include "board/board_layout.h"
#include "board/cell_geometry.h"
#include "board/face_reading.h"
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
  // Where the board's cells lie in the game's picture: cuts and clicks follow it. Vellomark's
  // layout, moved as the board is found moved, or the layout of a board found in the picture.
  BoardLayout layout = kVellomarkLayout;
  // The general reader's read of a board it found (nothing for Vellomark's layout): what later
  // looks at the board are judged by.
  std::shared_ptr<const BoardReading> foundReading;
  std::int32_t hotkeyId = 0;  // the start key's identifier, 0 if none could be registered
};

std::unique_ptr<ProgramState> createProgramState();
// Frees every cell image, the board, the empty-cell picture, the snapshot and the state itself.
void releaseProgramState(std::unique_ptr<ProgramState>& state);

}  // namespace autoplayer
