// The link test, built in layers: a straight line, then one corner, then walking out from B and
// retrying one corner from every empty cell reached.
#include "link/link_test.h"

namespace autoplayer {
namespace {

int stepFrom(int a, int b) {
  return a > b ? -1 : 1;
}

// A cell a path may pass: on the board, or on the ring around it when paths may run there.
bool inArea(const TileBoard& board, PathArea area, TilePoint p) {
  if (area == PathArea::kInside) return board.contains(p);
  return p.x >= 0 && p.x <= board.columns() + 1 && p.y >= 0 && p.y <= board.rows() + 1;
}

// Ring cells never hold a tile.
bool passable(const TileBoard& board, int x, int y) {
  return !board.contains({x, y}) || board.isEmpty(x, y);
}

// Walks along a row (fixed y) or a column (fixed x) from `from` to `to`, skipping `from` itself.
// True when it visited at least one cell and every visited cell was empty.
bool lineIsClear(const TileBoard& board, bool alongRow, int fixed, int from, int to) {
  if (from == to) return false;
  const int s = stepFrom(from, to);
  for (int i = from + s;; i += s) {
    if (!(alongRow ? passable(board, i, fixed) : passable(board, fixed, i))) return false;
    if (i == to) return true;
  }
}

}  // namespace

bool linkStraight(const TileBoard& board, TilePoint a, TilePoint b) {
  // The walk stops on the first occupied cell; it links when that cell is B itself, so an empty
  // B never links straight.
  if (a.y == b.y) {
    const int s = stepFrom(a.x, b.x);
    int x = a.x + s;
    while (x != b.x + s && board.isEmpty(x, a.y)) x += s;
    if (x == b.x) return true;
  }
  if (a.x == b.x) {
    const int s = stepFrom(a.y, b.y);
    int y = a.y + s;
    while (y != b.y + s && board.isEmpty(a.x, y)) y += s;
    if (y == b.y) return true;
  }
  return false;
}

bool linkOneTurn(const TileBoard& board, TilePoint a, TilePoint b, PathArea area) {
  // Corner C1 = (b.x, a.y) is reached by rowA and colB, corner C2 = (a.x, b.y) by rowB and colA.
  // A and B themselves are never tested, so B may be an empty cell here, or a ring cell (then
  // the lines, and a corner on the ring, are only ever walked from a board cell A).
  if (!inArea(board, area, a) || !inArea(board, area, b)) return false;
  const bool rowA = lineIsClear(board, true, a.y, a.x, b.x);
  const bool rowB = lineIsClear(board, true, b.y, b.x, a.x);
  const bool colA = lineIsClear(board, false, a.x, a.y, b.y);
  const bool colB = lineIsClear(board, false, b.x, b.y, a.y);
  return (rowA && colB) || (rowB && colA);
}

bool linkTwoTurns(const TileBoard& board, TilePoint a, TilePoint b, PathArea area) {
  struct Direction {
    int dx;
    int dy;
  };
  static constexpr Direction kDirections[] = {
      {0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // down, up, right, left
  for (const Direction& d : kDirections) {
    for (TilePoint e{b.x + d.dx, b.y + d.dy}; inArea(board, area, e) && passable(board, e.x, e.y);
         e.x += d.dx, e.y += d.dy) {
      if (linkOneTurn(board, a, e, area)) return true;
    }
  }
  return false;
}

bool canLink(const TileBoard& board, TilePoint a, TilePoint b, PathArea area) {
  return linkStraight(board, a, b) || linkOneTurn(board, a, b, area) ||
         linkTwoTurns(board, a, b, area);
}

}  // namespace autoplayer
