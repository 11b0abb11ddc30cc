// Pairings by enumeration: the lowest tile left is paired with each of its partners in turn.
// With at most eight tiles there are at most 105 pairings.
#include "planner/pairings.h"

#include <bit>

namespace autoplayer {
namespace {

bool findFrom(const PairingGraph& edges, std::uint32_t left, PairSet used, PairSet& pairing) {
  if (left == 0) {
    pairing = used;
    return true;
  }
  const int i = std::countr_zero(left);
  for (std::uint32_t options = edges[i] & left; options != 0; options &= options - 1) {
    const int j = std::countr_zero(options);
    if (findFrom(edges, left & ~(1u << i) & ~(1u << j), used | pairBit(i, j), pairing)) return true;
  }
  return false;
}

// Narrows `common` to the pairs of every pairing met; false to stop early, once no pair is
// common to the pairings seen.
bool narrowFrom(const PairingGraph& edges, std::uint32_t left, PairSet used, PairSet& common,
                bool& any) {
  if (left == 0) {
    common &= used;
    any = true;
    return common != 0;
  }
  const int i = std::countr_zero(left);
  for (std::uint32_t options = edges[i] & left; options != 0; options &= options - 1) {
    const int j = std::countr_zero(options);
    if (!narrowFrom(edges, left & ~(1u << i) & ~(1u << j), used | pairBit(i, j), common, any))
      return false;
  }
  return true;
}

}  // namespace

std::optional<PairSet> findPairing(const PairingGraph& edges, std::uint32_t tiles) {
  PairSet pairing = 0;
  if (!findFrom(edges, tiles, 0, pairing)) return std::nullopt;
  return pairing;
}

std::optional<PairSet> commonPairs(const PairingGraph& edges, std::uint32_t tiles) {
  PairSet common = ~PairSet{0};
  bool any = false;
  narrowFrom(edges, tiles, 0, common, any);
  if (!any) return std::nullopt;
  return common;
}

}  // namespace autoplayer
