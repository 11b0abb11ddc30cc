// Random orders of the tiles, with a built one to fall back on.
#include "rearrange.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "board_generator.h"

namespace standin {
namespace {

Board placed(const Board& board, const std::vector<CellPos>& cells, const std::vector<int>& types) {
  Board result = board;
  for (size_t i = 0; i < cells.size(); ++i) result.set(cells[i], types[i]);
  return result;
}

// Two occupied cells that a path joins, looked for in random order so that the pair put
// there is not always in the same corner of the board.
std::optional<std::pair<size_t, size_t>> joinedCells(const Board& board,
                                                     const std::vector<CellPos>& cells,
                                                     PathArea area, Random& random) {
  std::vector<size_t> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  random.shuffle(order);
  for (size_t i = 0; i < order.size(); ++i) {
    for (size_t j = i + 1; j < order.size(); ++j) {
      if (pathExists(board, cells[order[i]], cells[order[j]], area)) {
        return std::pair{order[i], order[j]};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Board rearrangeTiles(const Board& board, PathArea area, Random& random, int randomTries) {
  std::vector<CellPos> cells;
  std::vector<int> types;
  for (int i = 0; i < board.cellCount(); ++i) {
    const CellPos cell = board.cellAt(i);
    if (board.isEmpty(cell)) continue;
    cells.push_back(cell);
    types.push_back(board.at(cell));
  }

  Board attempt = board;
  for (int tries = 0; tries < randomTries; ++tries) {
    random.shuffle(types);
    attempt = placed(board, cells, types);
    if (firstLinkablePair(attempt, area)) return attempt;
  }

  std::map<int, int> counts;
  for (int type : types) ++counts[type];
  std::vector<int> pairable;
  for (const auto& [type, count] : counts) {
    if (count >= 2) pairable.push_back(type);
  }
  if (pairable.empty()) return attempt;
  // Whether a path joins two cells depends only on which cells are occupied, and that is the
  // same for every order.
  const std::optional<std::pair<size_t, size_t>> joined = joinedCells(board, cells, area, random);
  if (!joined) return attempt;

  const int pairType = pairable[random.below(static_cast<int>(pairable.size()))];
  std::vector<int> rest;
  int taken = 0;
  for (int type : types) {
    if (type == pairType && taken < 2) {
      ++taken;
    } else {
      rest.push_back(type);
    }
  }
  random.shuffle(rest);
  std::vector<int> arranged(cells.size());
  size_t next = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    arranged[i] = i == joined->first || i == joined->second ? pairType : rest[next++];
  }
  return placed(board, cells, arranged);
}

}  // namespace standin
