// Path search over a board padded by one ring of free cells.
//
// Paths are counted in straight segments: a cell reached by k segments needs k - 1 turns.
// From every cell first reached with k segments, a straight run in each direction (through
// empty cells only) reaches the cells of segment k + 1. Three segments mean two turns.
#include "link_rule.h"

#include <array>

namespace standin {
namespace {

constexpr int kMaxSegments = 3;

constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

int paddedIndex(const Board& board, CellPos p) {
  return p.y * (board.columns() + 2) + p.x;
}

bool inPaddedGrid(const Board& board, CellPos p) {
  return p.x >= 0 && p.x <= board.columns() + 1 && p.y >= 0 && p.y <= board.rows() + 1;
}

// A cell a path may pass through: empty, and inside the area the rule allows.
bool isPassable(const Board& board, CellPos p, PathArea area) {
  if (!inPaddedGrid(board, p)) return false;
  if (!board.contains(p)) return area == PathArea::AroundBoard;
  return board.isEmpty(p);
}

// Walks straight runs outward from `from`, segment by segment. Calls visit(cell) once for
// every passable cell reached, and blocked(cell) for the cell that ends a run (as often as a
// run ends there); stops early and answers true when `target` is met.
template <typename Visit, typename Blocked>
bool walkSegments(const Board& board, CellPos from, const CellPos* target, PathArea area,
                  Visit visit, Blocked blocked) {
  std::vector<bool> reached(static_cast<size_t>(board.columns() + 2) * (board.rows() + 2));
  reached[paddedIndex(board, from)] = true;
  std::vector<CellPos> frontier{from};
  for (int segment = 1; segment <= kMaxSegments && !frontier.empty(); ++segment) {
    std::vector<CellPos> next;
    for (CellPos start : frontier) {
      for (CellPos step : kSteps) {
        CellPos p{start.x + step.x, start.y + step.y};
        for (;; p = CellPos{p.x + step.x, p.y + step.y}) {
          if (target != nullptr && p == *target) return true;
          if (!isPassable(board, p, area)) {
            blocked(p);
            break;
          }
          // Keep walking over cells already reached: the run may go on to new ones.
          if (!reached[paddedIndex(board, p)]) {
            reached[paddedIndex(board, p)] = true;
            next.push_back(p);
            visit(p);
          }
        }
      }
    }
    frontier = std::move(next);
  }
  return false;
}

}  // namespace

bool pathExists(const Board& board, CellPos from, CellPos to, PathArea area) {
  if (from == to) return false;
  return walkSegments(
      board, from, &to, area, [](CellPos) {}, [](CellPos) {});
}

bool tilesLink(const Board& board, CellPos a, CellPos b, PathArea area) {
  if (!board.contains(a) || !board.contains(b) || a == b) return false;
  if (board.isEmpty(a) || board.at(a) != board.at(b)) return false;
  return pathExists(board, a, b, area);
}

std::vector<CellPos> reachableEmptyCells(const Board& board, CellPos from, PathArea area) {
  std::vector<bool> found(board.cellCount());
  walkSegments(
      board, from, nullptr, area,
      [&](CellPos p) {
        if (board.contains(p)) found[board.indexOf(p)] = true;
      },
      [](CellPos) {});
  std::vector<CellPos> cells;
  for (int i = 0; i < board.cellCount(); ++i) {
    if (found[i]) cells.push_back(board.cellAt(i));
  }
  return cells;
}

// A path ends at the first occupied cell of a straight run, so the tiles a path joins to `from`
// are exactly the cells that end the walk's runs.
std::optional<CellPos> firstLinkedPartnerAfter(const Board& board, CellPos from, PathArea area) {
  const int type = board.at(from);
  std::optional<int> first;
  walkSegments(
      board, from, nullptr, area, [](CellPos) {},
      [&](CellPos p) {
        if (!board.contains(p) || board.at(p) != type) return;
        const int index = board.indexOf(p);
        if (index > board.indexOf(from) && (!first || index < *first)) first = index;
      });
  if (!first) return std::nullopt;
  return board.cellAt(*first);
}

}  // namespace standin
