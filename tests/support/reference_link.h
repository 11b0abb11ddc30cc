// An independent answer to "can A and B be joined": a breadth-first search over
// (cell, direction, turns) for a path of at most two turns through empty cells inside the board,
// or also through the ring of cells around it.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "board/tile_board.h"
#include "link/link_test.h"

namespace autoplayer::testing {

// Searches outward from A through empty cells, turning at most twice. `found(x, y)` is asked for
// every cell inside the board that a path enters; the search ends, true, when it says yes. Ring
// cells, when the path may use them, are always empty and never asked about.
template <class Found>
bool searchWithinTwoTurns(const TileBoard& board, TilePoint a, Found found,
                          PathArea area = PathArea::kInside) {
  constexpr int kDx[4] = {1, -1, 0, 0};
  constexpr int kDy[4] = {0, 0, 1, -1};
  constexpr int kUnseen = 99;
  const int ring = area == PathArea::kWithRing ? 1 : 0;
  // The fewest turns a path entered each cell with, by direction; the ring's cells included.
  const int height = board.rows() + 2;
  std::vector<std::array<int, 4>> fewest(static_cast<std::size_t>((board.columns() + 2) * height),
                                         {kUnseen, kUnseen, kUnseen, kUnseen});
  const auto best = [&](int x, int y) -> std::array<int, 4>& {
    return fewest[static_cast<std::size_t>(x * height + y)];
  };
  struct Step {
    int x, y, dir, turns;
  };
  std::deque<Step> queue;
  auto reachable = [&](int x, int y) {
    return x >= 1 - ring && x <= board.columns() + ring && y >= 1 - ring &&
           y <= board.rows() + ring;
  };
  auto enter = [&](int x, int y, int dir, int turns) {
    if (turns > 2 || !reachable(x, y)) return false;
    const bool onBoard = board.contains({x, y});
    if (onBoard && found(x, y)) return true;
    if ((onBoard && !board.isEmpty(x, y)) || best(x, y)[dir] <= turns) return false;
    best(x, y)[dir] = turns;
    queue.push_back({x, y, dir, turns});
    return false;
  };
  for (int d = 0; d < 4; ++d)
    if (enter(a.x + kDx[d], a.y + kDy[d], d, 0)) return true;
  while (!queue.empty()) {
    const Step s = queue.front();
    queue.pop_front();
    if (best(s.x, s.y)[s.dir] < s.turns) continue;
    for (int d = 0; d < 4; ++d) {
      if (kDx[d] == -kDx[s.dir] && kDy[d] == -kDy[s.dir]) continue;  // no reversing
      if (enter(s.x + kDx[d], s.y + kDy[d], d, s.turns + (d == s.dir ? 0 : 1))) return true;
    }
  }
  return false;
}

inline bool pathWithinTwoTurns(const TileBoard& board, TilePoint a, TilePoint b,
                               PathArea area = PathArea::kInside) {
  return searchWithinTwoTurns(
      board, a, [b](int x, int y) { return x == b.x && y == b.y; }, area);
}

}  // namespace autoplayer::testing
