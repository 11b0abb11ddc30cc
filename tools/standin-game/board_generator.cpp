// Board generation by reverse play, checked by greedy forward play.
#include "board_generator.h"

#include "random.h"

namespace standin {
namespace {

constexpr int kAttemptLimit = 2000;

std::vector<CellPos> emptyCells(const Board& board) {
  std::vector<CellPos> cells;
  for (int i = 0; i < board.cellCount(); ++i) {
    if (board.isEmpty(board.cellAt(i))) cells.push_back(board.cellAt(i));
  }
  return cells;
}

// Number of 4-connected groups of empty cells with an odd number of cells. A path never
// leaves its group, and every pair fills two cells of one group, so each odd group keeps at
// least one cell empty for good.
int oddEmptyGroups(const Board& board) {
  std::vector<bool> seen(board.cellCount());
  int oddGroups = 0;
  std::vector<CellPos> stack;
  for (int i = 0; i < board.cellCount(); ++i) {
    if (seen[i] || !board.isEmpty(board.cellAt(i))) continue;
    int size = 0;
    seen[i] = true;
    stack.push_back(board.cellAt(i));
    while (!stack.empty()) {
      const CellPos p = stack.back();
      stack.pop_back();
      ++size;
      for (CellPos n : {CellPos{p.x + 1, p.y}, CellPos{p.x - 1, p.y}, CellPos{p.x, p.y + 1},
                        CellPos{p.x, p.y - 1}}) {
        if (board.contains(n) && board.isEmpty(n) && !seen[board.indexOf(n)]) {
          seen[board.indexOf(n)] = true;
          stack.push_back(n);
        }
      }
    }
    oddGroups += size % 2;
  }
  return oddGroups;
}

// Puts one pair of `type` into two empty cells joined by an inside path, chosen at random
// among the placements that leave no more odd empty groups than cells that may stay empty
// at the end; without that check the board breaks up into single empty cells that no later
// pair can reach.
bool placePair(Board& board, int type, int emptyAtEnd, Random& random) {
  std::vector<CellPos> firsts = emptyCells(board);
  random.shuffle(firsts);
  for (CellPos first : firsts) {
    std::vector<CellPos> seconds = reachableEmptyCells(board, first, PathArea::InsideOnly);
    random.shuffle(seconds);
    for (CellPos second : seconds) {
      board.set(first, type);
      board.set(second, type);
      if (oddEmptyGroups(board) <= emptyAtEnd) return true;
      board.set(first, 0);
      board.set(second, 0);
    }
  }
  return false;
}

std::optional<Board> layPairs(const GeneratorSettings& settings, const std::vector<int>& pairTypes,
                              Random& random) {
  Board board(settings.columns, settings.rows);
  const int emptyAtEnd = board.cellCount() - 2 * static_cast<int>(pairTypes.size());
  for (int type : pairTypes) {
    if (!placePair(board, type, emptyAtEnd, random)) return std::nullopt;
  }
  return board;
}

}  // namespace

std::optional<Board> generateBoard(const GeneratorSettings& settings) {
  if (settings.types < 1 || settings.types > kMaxTileType) return std::nullopt;
  if (settings.pairs < 0 || settings.pairs > maxPairs(settings.columns, settings.rows)) {
    return std::nullopt;
  }
  Random random(settings.seed);
  for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
    std::vector<int> pairTypes;
    for (int i = 0; i < settings.pairs; ++i) pairTypes.push_back(i % settings.types + 1);
    random.shuffle(pairTypes);
    std::optional<Board> board = layPairs(settings, pairTypes, random);
    if (!board) continue;
    Board played = *board;
    greedyPlay(played, PathArea::InsideOnly);
    if (played.tileCount() == 0) return board;
  }
  return std::nullopt;
}

std::optional<PairMove> firstLinkablePair(const Board& board, PathArea area) {
  for (int i = 0; i < board.cellCount(); ++i) {
    const CellPos first = board.cellAt(i);
    if (board.isEmpty(first)) continue;
    if (const std::optional<CellPos> second = firstLinkedPartnerAfter(board, first, area)) {
      return PairMove{first, *second};
    }
  }
  return std::nullopt;
}

std::vector<PairMove> greedyPlay(Board& board, PathArea area) {
  std::vector<PairMove> moves;
  while (std::optional<PairMove> move = firstLinkablePair(board, area)) {
    board.set(move->first, 0);
    board.set(move->second, 0);
    moves.push_back(*move);
  }
  return moves;
}

}  // namespace standin
