// The set of positions a search has already been through: each position is the tiles left on
// the board and the pairs ruled out among them, kept in full, so a hash collision can never make
// two positions one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/tile_board.h"

namespace autoplayer {

// A set of tiles, by tile index 0.. (at most one tile a cell of the largest board).
struct TileSet {
  std::array<std::uint64_t, (TileBoard::kMostCells + 63) / 64> words{};
  void flip(int i) { words[i / 64] ^= std::uint64_t{1} << (i % 64); }
  bool operator==(const TileSet&) const = default;
};

// The SplitMix64 generator: advances `state` and returns a well-mixed 64-bit value of it. Used
// for the random keys of tiles and for mixing pair codes into a position's hash.
std::uint64_t splitMix(std::uint64_t& state);

class PositionTable {
 public:
  // The pairs ruled out in a position, as packed pair codes in ascending order.
  using RuledOut = std::vector<std::uint32_t>;

  PositionTable();

  // `hash` is the caller's hash of the position; any value works, equal positions must have
  // equal hashes.
  bool contains(std::uint64_t hash, const TileSet& tiles, const RuledOut& ruledOut) const;
  // Adds the position unless it is already there.
  void insert(std::uint64_t hash, const TileSet& tiles, const RuledOut& ruledOut);
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;  // 0: free; stored hashes have the low bit set
    TileSet tiles;
    std::uint32_t ruledOutAt = 0;  // into ruledOut_
    std::uint32_t ruledOutCount = 0;
  };

  bool same(const Slot& s, const TileSet& tiles, const RuledOut& ruledOut) const;
  void place(const Slot& slot);
  void grow();

  std::vector<Slot> slots_;  // open addressing, a power of two, at most half full
  RuledOut ruledOut_;        // every stored position's ruled-out pairs, one after another
  std::size_t count_ = 0;
};

}  // namespace autoplayer
