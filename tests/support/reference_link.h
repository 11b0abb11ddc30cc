// An independent answer to "can A and B be joined": a breadth-first search over
// (cell, direction, turns) for a path of at most two turns through empty cells inside the board.
#pragma once

#include <array>
#include <deque>

#include "board/tile_board.h"

namespace autoplayer::testing {

// Searches outward from A through empty cells, turning at most twice. `found(x, y)` is asked for
// every cell inside the board that a path enters; the search ends, true, when it says yes.
template <class Found>
bool searchWithinTwoTurns(const TileBoard& board, TilePoint a, Found found) {
  constexpr int kDx[4] = {1, -1, 0, 0};
  constexpr int kDy[4] = {0, 0, 1, -1};
  constexpr int kUnseen = 99;
  std::array<std::array<std::array<int, 4>, TileBoard::kRows + 1>, TileBoard::kColumns + 1> best;
  for (auto& column : best)
    for (auto& cell : column) cell.fill(kUnseen);
  struct Step {
    int x, y, dir, turns;
  };
  std::deque<Step> queue;
  auto inside = [](int x, int y) {
    return x >= 1 && x <= TileBoard::kColumns && y >= 1 && y <= TileBoard::kRows;
  };
  auto enter = [&](int x, int y, int dir, int turns) {
    if (turns > 2 || !inside(x, y)) return false;
    if (found(x, y)) return true;
    if (!board.isEmpty(x, y) || best[x][y][dir] <= turns) return false;
    best[x][y][dir] = turns;
    queue.push_back({x, y, dir, turns});
    return false;
  };
  for (int d = 0; d < 4; ++d)
    if (enter(a.x + kDx[d], a.y + kDy[d], d, 0)) return true;
  while (!queue.empty()) {
    const Step s = queue.front();
    queue.pop_front();
    if (best[s.x][s.y][s.dir] < s.turns) continue;
    for (int d = 0; d < 4; ++d) {
      if (kDx[d] == -kDx[s.dir] && kDy[d] == -kDy[s.dir]) continue;  // no reversing
      if (enter(s.x + kDx[d], s.y + kDy[d], d, s.turns + (d == s.dir ? 0 : 1))) return true;
    }
  }
  return false;
}

inline bool pathWithinTwoTurns(const TileBoard& board, TilePoint a, TilePoint b) {
  return searchWithinTwoTurns(board, a, [b](int x, int y) { return x == b.x && y == b.y; });
}

}  // namespace autoplayer::testing
