// A board the general reader found in the picture, read into the program state: its layout for
// cuts and clicks, each cell typed by its face, and the read kept for judging later looks.
#pragma once

#include "board/board_finder.h"
#include "board/board_layout.h"
#include "board/program_state.h"

namespace autoplayer {

// Whether the read the state holds (Vellomark's layout, standard or calibrated) looks like a
// board with a tile on it; when it does not, the general reader looks at the picture.
bool readAsVellomark(const ProgramState& state);

// Reads the board at `layout` (found in state.screenImage) into the state: the layout, paths
// round the board allowed; the board of the layout's size; equal faces one type, numbered from 1;
// a tile that cannot be told apart safely a type of its own, so that it is never paired; empty
// cells 0. Each cell's image is its face cut from the picture, for comparing later looks at it.
void readFoundBoard(ProgramState& state, const BoardLayout& layout);

// Reads state.screenImage afresh at the state's layout: as the general reader read it, for a board
// it found, or as Vellomark's analysis does.
void readBoardAgain(ProgramState& state);

// What a look at one cell (an image cut from a picture as cutCellImage cuts it) shows on a board
// the general reader found: empty, one of its types, or unreadable (also when no such board).
CellReading judgeLook(const ProgramState& state, const TileImage& look, TilePoint cell);

// Whether two looks at one cell of a found board (cut as cutCellImage cuts them) show the same
// pixels on the cell's face; false when either is not a picture.
bool sameFace(const ProgramState& state, const TileImage& a, const TileImage& b, TilePoint cell);

// Looks for a board in state.screenImage and reads the largest found into the state; the state
// is left as it was when none is found. What the search found, for telling the user.
BoardSearch findAndReadBoard(ProgramState& state);

}  // namespace autoplayer
