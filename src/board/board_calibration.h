// Finding where the board sits in the snapshot and reading it there: what every F4 start does,
// since window frames of other sizes move the whole board away from its standard place.
#pragma once

#include "board/program_state.h"

namespace autoplayer {

// Sets state.layout and analyses the board there, from state.screenImage:
// - the standard place first: when that read looks like a board it is kept, exactly as
//   analyseBoard gives it at offset 0, 0, and nothing else is tried;
// - otherwise the offset proposeBoardOffset finds, when analyseBoard's read there looks like a
//   board with at least one tile;
// - otherwise the standard place after all, read as before.
// The board, typeCounter and emptyTileImage end exactly as analyseBoard leaves them at the
// offset chosen: a read that is not kept teaches nothing, not even the empty-cell picture.
void calibrateAndAnalyse(ProgramState& state);

}  // namespace autoplayer
