// Boards of random tiles for tests and the clear-rate program: `tiles` tiles, `perType` of each
// type (types 1, 2, ...), on cells drawn at random from the whole board.
#pragma once

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "board/tile_board.h"

namespace autoplayer::testing {

inline TileBoard randomBoard(int tiles, int perType, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<int> cells(kVellomarkCells);
  std::iota(cells.begin(), cells.end(), 1);
  std::shuffle(cells.begin(), cells.end(), random);
  TileBoard board;
  for (int i = 0; i < tiles; ++i) board.cell(cells[i]).typeId = i / perType + 1;
  return board;
}

}  // namespace autoplayer::testing
