// Seeded boards that the auto-player can clear, and the auto-player's way of playing them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "link_rule.h"

namespace standin {

// The most pairs a board holds: every cell filled, or all but one when the count is odd.
inline constexpr int maxPairs(int columns, int rows) {
  return columns * rows / 2;
}
inline constexpr int kMaxPairs = maxPairs(kColumns, kRows);  // 104 pairs: all cells but one

struct GeneratorSettings {
  std::uint64_t seed = 1;
  int types = 30;   // 1..99
  int pairs = 104;  // 0..maxPairs(columns, rows)
  int columns = kColumns;
  int rows = kRows;
};

struct PairMove {
  CellPos first;  // the earlier cell in row-major order
  CellPos second;
  bool operator==(const PairMove&) const = default;
};

// A board of `pairs` pairs whose types are spread evenly over 1..types. Pairs are laid in
// reverse play: each new pair goes into two empty cells that an inside-only path joins on
// the board as it is so far, so removing the pairs in the opposite order clears it. A board
// is kept only if greedyPlay below also clears it. The same settings give the same board.
// Empty only when no such board was found within the attempt limit.
std::optional<Board> generateBoard(const GeneratorSettings& settings);

// The first pair in scan order: the first tile in row-major order that links with a later
// tile of its type, paired with the first such tile in row-major order.
std::optional<PairMove> firstLinkablePair(const Board& board, PathArea area);

// Plays firstLinkablePair until none is left; returns the pairs removed, in order.
// `board` is left with the tiles that could not be removed.
std::vector<PairMove> greedyPlay(Board& board, PathArea area);

}  // namespace standin
