// Tile groupings of analysed boards, and the test a read must pass to be trusted.
#include "board/board_likeness.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace autoplayer {

bool looksLikeABoard(const TileGrouping& grouping) {
  return grouping.loneTiles <= kMostLoneTiles;
}

TileGrouping groupingOf(const TileBoard& board) {
  std::vector<std::int32_t> types(static_cast<std::size_t>(board.cells()));
  int tiles = 0;
  for (int n = 1; n <= board.cells(); ++n)
    if (const std::int32_t type = board.cell(n).typeId; type != 0) types[tiles++] = type;
  std::sort(types.begin(), types.begin() + tiles);
  TileGrouping grouping;
  grouping.tiles = tiles;
  for (int i = 0; i < tiles;) {
    int j = i + 1;
    while (j < tiles && types[j] == types[i]) ++j;
    ++grouping.types;
    if (j - i == 1) ++grouping.loneTiles;
    i = j;
  }
  return grouping;
}

}  // namespace autoplayer
