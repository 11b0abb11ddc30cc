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

// Looks for a board in state.screenImage and reads the largest found into the state; the state
// is left as it was when none is found. What the search found, for telling the user.
BoardSearch findAndReadBoard(ProgramState& state);

}  // namespace autoplayer
