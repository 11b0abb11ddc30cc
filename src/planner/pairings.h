// Pairings of a few tiles: ways to split tiles numbered 0..k-1 (k at most kPairingTiles) into
// pairs, each pair taken from a graph of which tiles may go together. The planner asks them
// about the tiles left of one type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace autoplayer {

inline constexpr int kPairingTiles = 8;

// Bit j of edges[i] (and bit i of edges[j]): tiles i and j may be paired.
using PairingGraph = std::array<std::uint8_t, kPairingTiles>;
// A set of pairs: bit i * kPairingTiles + j for the pair of tiles i < j.
using PairSet = std::uint64_t;

constexpr PairSet pairBit(int i, int j) {
  return PairSet{1} << (i * kPairingTiles + j);
}
// The two tiles of the pair whose bit is `bit`.
constexpr int firstTileOf(int bit) {
  return bit / kPairingTiles;
}
constexpr int secondTileOf(int bit) {
  return bit % kPairingTiles;
}

// One pairing of every tile in `tiles` (a bit set of tile numbers), or nothing when there is
// none.
std::optional<PairSet> findPairing(const PairingGraph& edges, std::uint32_t tiles);

// The pairs that every pairing of `tiles` uses (possibly none), or nothing when there is no
// pairing at all.
std::optional<PairSet> commonPairs(const PairingGraph& edges, std::uint32_t tiles);

}  // namespace autoplayer
