// Path search over a board padded by one ring of free cells.
//
// Paths are counted in straight segments: a cell reached by k segments needs k - 1 turns.
// From every cell first reached with k segments, a straight run in each direction (through
// empty cells only) reaches the cells of segment k + 1. Three segments mean two turns.
#include "link_rule.h"

#include <array>

namespace standin {
namespace {

constexpr int kPaddedColumns = kColumns + 2;
constexpr int kPaddedRows = kRows + 2;
constexpr int kMaxSegments = 3;

constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

int paddedIndex(CellPos p) {
  return p.y * kPaddedColumns + p.x;
}

bool inPaddedGrid(CellPos p) {
  return p.x >= 0 && p.x < kPaddedColumns && p.y >= 0 && p.y < kPaddedRows;
}

// A cell a path may pass through: empty, and inside the area the rule allows.
bool isPassable(const Board& board, CellPos p, PathArea area) {
  if (!inPaddedGrid(p)) return false;
  if (!onBoard(p)) return area == PathArea::AroundBoard;
  return board.isEmpty(p);
}

// Walks straight runs outward from `from`, segment by segment. Calls visit(cell) once for
// every passable cell reached; stops early and answers true when `target` is met.
template <typename Visit>
bool walkSegments(const Board& board, CellPos from, const CellPos* target, PathArea area,
                  Visit visit) {
  std::array<bool, kPaddedColumns * kPaddedRows> reached{};
  reached[paddedIndex(from)] = true;
  std::vector<CellPos> frontier{from};
  for (int segment = 1; segment <= kMaxSegments && !frontier.empty(); ++segment) {
    std::vector<CellPos> next;
    for (CellPos start : frontier) {
      for (CellPos step : kSteps) {
        CellPos p{start.x + step.x, start.y + step.y};
        for (;; p = CellPos{p.x + step.x, p.y + step.y}) {
          if (target != nullptr && p == *target) return true;
          if (!isPassable(board, p, area)) break;
          // Keep walking over cells already reached: the run may go on to new ones.
          if (!reached[paddedIndex(p)]) {
            reached[paddedIndex(p)] = true;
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
  return walkSegments(board, from, &to, area, [](CellPos) {});
}

bool tilesLink(const Board& board, CellPos a, CellPos b, PathArea area) {
  if (!onBoard(a) || !onBoard(b) || a == b) return false;
  if (board.isEmpty(a) || board.at(a) != board.at(b)) return false;
  return pathExists(board, a, b, area);
}

std::vector<CellPos> reachableEmptyCells(const Board& board, CellPos from, PathArea area) {
  std::array<bool, kCellCount> found{};
  walkSegments(board, from, nullptr, area, [&](CellPos p) {
    if (onBoard(p)) found[rowMajorIndex(p)] = true;
  });
  std::vector<CellPos> cells;
  for (int i = 0; i < kCellCount; ++i) {
    if (found[i]) cells.push_back(cellAtIndex(i));
  }
  return cells;
}

}  // namespace standin
