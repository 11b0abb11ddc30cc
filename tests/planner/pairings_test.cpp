// Pairings of a few tiles, checked on hand-made graphs and against every ordering of the tiles.
#include "planner/pairings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <vector>

namespace autoplayer {
namespace {

// Each pair is entered from both ends, so the graph is symmetric: {0, 1} sets bit 1 of edges[0]
// and bit 0 of edges[1].
PairingGraph graphOf(std::initializer_list<std::pair<int, int>> pairs) {
  PairingGraph edges{};
  for (const auto& [i, j] : pairs) {
    edges[i] |= static_cast<std::uint8_t>(1u << j);
    edges[j] |= static_cast<std::uint8_t>(1u << i);
  }
  return edges;
}

// The pairs listed in this file name the lower tile first, the same order everyPairing gives to
// pairBit.
PairSet setOf(std::initializer_list<std::pair<int, int>> pairs) {
  PairSet set = 0;
  for (const auto& [i, j] : pairs) set |= pairBit(i, j);
  return set;
}

// `common` tells two outcomes apart: nullopt when the tiles cannot all be paired, and PairSet{0}
// when pairings exist but no pair is in all of them.
struct PairingCase {
  const char* name;
  PairingGraph edges;
  std::uint32_t tiles;
  std::optional<PairSet> common;  // nothing: no pairing at all
};

class Pairings : public ::testing::TestWithParam<PairingCase> {};

// Only whether findPairing succeeds is checked here, since a graph may have several right answers;
// the random test checks the pairing itself.
TEST_P(Pairings, CommonPairsAndWhetherThereIsOne) {
  const PairingCase& c = GetParam();
  EXPECT_EQ(commonPairs(c.edges, c.tiles), c.common);
  EXPECT_EQ(findPairing(c.edges, c.tiles).has_value(), c.common.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, Pairings,
    ::testing::Values(
        PairingCase{"TwoThatMayGoTogether", graphOf({{0, 1}}), 0b11, setOf({{0, 1}})},
        PairingCase{"TwoThatMayNot", graphOf({}), 0b11, std::nullopt},
        PairingCase{"ThreeNeverPairOff", graphOf({{0, 1}, {1, 2}, {0, 2}}), 0b111, std::nullopt},
        PairingCase{"NoTilesIsOneEmptyPairing", graphOf({}), 0, PairSet{0}},
        // Every pair of four tiles is avoided by one of the three pairings.
        PairingCase{"FourAllAlike", graphOf({{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}),
                    0b1111, PairSet{0}},
        PairingCase{"FourInALine", graphOf({{0, 1}, {1, 2}, {2, 3}}), 0b1111,
                    setOf({{0, 1}, {2, 3}})},
        PairingCase{"FourInARing", graphOf({{0, 1}, {1, 3}, {3, 2}, {2, 0}}), 0b1111, PairSet{0}},
        // Tile 0 has one partner, so {0, 1} is in both pairings of the ring 2-3-5-4.
        PairingCase{"SixWithAForcedPair", graphOf({{0, 1}, {2, 3}, {2, 4}, {3, 5}, {4, 5}}),
                    0b111111, setOf({{0, 1}})},
        PairingCase{"OnlyTheTilesAsked", graphOf({{0, 1}, {1, 2}, {2, 3}}), 0b0110,
                    setOf({{1, 2}})}),
    [](const ::testing::TestParamInfo<PairingCase>& info) { return std::string(info.param.name); });

// Every pairing of `tiles`, found another way: each ordering of the tiles read two at a time.
std::set<PairSet> everyPairing(const PairingGraph& edges, std::uint32_t tiles) {
  // Filled in ascending order, because next_permutation stops after the last ordering and would
  // skip those before an unsorted start.
  std::vector<int> order;
  for (int i = 0; i < kPairingTiles; ++i)
    if (tiles >> i & 1u) order.push_back(i);
  std::set<PairSet> pairings;
  do {
    PairSet pairing = 0;
    bool allowed = true;
    // With no tiles the loop does nothing and the empty pairing is kept. An odd last tile would go
    // unread, so callers pass an even number.
    for (std::size_t k = 0; k + 1 < order.size() && allowed; k += 2) {
      const int i = std::min(order[k], order[k + 1]);
      const int j = std::max(order[k], order[k + 1]);
      allowed = (edges[i] >> j & 1u) != 0;
      pairing |= pairBit(i, j);
    }
    // The set merges repeats: four tiles have 24 orderings but at most 3 pairings, each met 8
    // times.
    if (allowed) pairings.insert(pairing);
  } while (std::next_permutation(order.begin(), order.end()));
  return pairings;
}

TEST(PairingsOnRandomGraphs, AgreeWithEveryOrderingOfTheTiles) {
  std::mt19937 random(99);
  int withPairings = 0;
  int withCommonPairs = 0;
  // Eight tiles already mean 40320 orderings a graph, which bounds how far this check can go.
  for (const int k : {2, 4, 6, 8}) {
    for (int round = 0; round < 40; ++round) {
      PairingGraph edges{};
      // Eight tiles have 105 possible pairings of four pairs each. At 0.5 about 6.6 would survive
      // on average and seldom share a pair; at 0.35 about 1.6 do.
      std::bernoulli_distribution edge(k == 8 ? 0.35 : 0.5);
      for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j)
          if (edge(random)) {
            edges[i] |= static_cast<std::uint8_t>(1u << j);
            edges[j] |= static_cast<std::uint8_t>(1u << i);
          }
      const std::uint32_t tiles = (1u << k) - 1u;
      const std::set<PairSet> all = everyPairing(edges, tiles);
      const std::optional<PairSet> found = findPairing(edges, tiles);
      ASSERT_EQ(found.has_value(), !all.empty()) << k << " tiles, round " << round;
      if (all.empty()) {
        EXPECT_FALSE(commonPairs(edges, tiles).has_value());
        continue;
      }
      ++withPairings;
      // Any valid pairing will do, so the result is looked up among all of them.
      EXPECT_TRUE(all.count(*found)) << "not a pairing of the graph";
      // All bits set is the neutral start for the intersection; `all` is not empty here.
      PairSet common = ~PairSet{0};
      for (const PairSet p : all) common &= p;
      EXPECT_EQ(commonPairs(edges, tiles), common) << k << " tiles, round " << round;
      withCommonPairs += common != 0;
    }
  }
  // Keeps the test from passing on graphs that hardly ever have a pairing or a common pair.
  EXPECT_GE(withPairings, 40);
  EXPECT_GE(withCommonPairs, 20);
}

}  // namespace
}  // namespace autoplayer
