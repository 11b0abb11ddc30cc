// Turning the snapshot into the board model: cutting cell images, spotting empty cells, typing
// tiles.
#pragma once

#include <cstddef>

#include "board/cell_geometry.h"
#include "board/program_state.h"

namespace autoplayer {

// A cell image whose compressed form is shorter than this looks plain.
inline constexpr std::size_t kPlainCompressedLimit = 80;

// Rewrites every cell of the board from screenImage: each cell's image is cut from its area (at
// the board's offset), the first plain-looking image ever seen becomes emptyTileImage, cells
// showing it are empty, and every other cell gets the type of the first earlier cell showing the
// same bytes, or a new one.
void analyseBoard(ProgramState& state);
// Length of the compressed form: an 8-byte header and the zlib stream at the default level.
std::size_t compressedLength(const ByteString& data);

}  // namespace autoplayer
