// Pictures of boards for tests: a game window whose cells show a tile per type number.
#pragma once

#include <cstdint>

#include "board/tile_board.h"
#include "support/fake_desktop.h"

namespace autoplayer::testing {

inline constexpr std::uint32_t kBackground = 0x00C8A070;

// A noisy picture per tile type, so that every tile compresses far above the plain-cell limit
// and two types never share a picture.
inline std::uint32_t tilePixel(int type, int px, int py) {
  std::uint32_t h = static_cast<std::uint32_t>(type) * 2654435761u ^
                    static_cast<std::uint32_t>(px * 31 + py * 1009) * 2246822519u;
  h ^= h >> 15;
  h *= 2654435761u;
  h ^= h >> 13;
  return h & 0x00FFFFFF;
}

// Window-relative pixels of a game window showing `board`: tiles inside the cut areas, the
// background everywhere else.
inline PixelSource boardPixels(const TileBoard& board) {
  return [board](int x, int y) -> std::uint32_t {
    const int column = (x - 14) / 31 + 1;
    const int row = (y - 185) / 35 + 1;
    if (x < 14 || y < 185 || column > TileBoard::kColumns || row > TileBoard::kRows)
      return kBackground;
    const int px = x - 14 - (column - 1) * 31;
    const int py = y - 185 - (row - 1) * 35;
    const int type = board.typeAt(column, row);
    if (px >= 26 || py >= 30 || type == 0) return kBackground;
    return tilePixel(type, px, py);
  };
}

}  // namespace autoplayer::testing
