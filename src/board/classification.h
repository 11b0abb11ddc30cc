// Turning the snapshot into the board model: cutting cell images, spotting empty cells, typing
// tiles.
#pragma once

#include <cstddef>

#include "board/program_state.h"

namespace autoplayer {

// Window-relative geometry of the cut area of cell (x, y).
inline constexpr int kCutLeft = 14;
inline constexpr int kCutTop = 185;
inline constexpr int kCutPitchX = 31;
inline constexpr int kCutPitchY = 35;
inline constexpr int kTileWidth = 26;
inline constexpr int kTileHeight = 30;
inline constexpr std::size_t kTileImageSize = 2454;
// A cell image whose compressed form is shorter than this looks plain.
inline constexpr std::size_t kPlainCompressedLimit = 80;

// Rewrites every cell of the board from screenImage: each cell's image is cut from its area,
// the first plain-looking image ever seen becomes emptyTileImage, cells showing it are empty, and
// every other cell gets the type of the first earlier cell showing the same bytes, or a new one.
void analyseBoard(ProgramState& state);
// Length of the compressed form: an 8-byte header and the zlib stream at the default level.
std::size_t compressedLength(const ByteString& data);

}  // namespace autoplayer
