// The position table: positions told apart in full whatever their hashes, and kept through growth.
#include "planner/position_table.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

TileSet tilesOf(std::initializer_list<int> tiles) {
  TileSet set;
  for (int t : tiles) set.flip(t);
  return set;
}

TEST(SplitMix, GivesThePublishedSequence) {
  // The first outputs of SplitMix64 seeded with 0, as its reference implementation prints them.
  std::uint64_t state = 0;
  EXPECT_EQ(splitMix(state), 0xe220a8397b1dcdafull);
  EXPECT_EQ(splitMix(state), 0x6e789e6aa1b965f4ull);
  EXPECT_EQ(splitMix(state), 0x06c45d188009454full);
}

TEST(PositionTable, PositionsWithOneHashAreToldApartInFull) {
  PositionTable table;
  // An even hash: the table sets the low bit of what it stores, and must find it again.
  const TileSet tiles = tilesOf({0, 5, 208});
  table.insert(42, tiles, {7, 9});
  EXPECT_TRUE(table.contains(42, tiles, {7, 9}));
  // The same hash for other tiles, other ruled-out pairs, or fewer of them: a collision.
  EXPECT_FALSE(table.contains(42, tilesOf({0, 5}), {7, 9}));
  EXPECT_FALSE(table.contains(42, tiles, {7, 10}));
  EXPECT_FALSE(table.contains(42, tiles, {7}));
  EXPECT_FALSE(table.contains(42, tiles, {}));
  table.insert(42, tiles, {7, 10});
  table.insert(42, tiles, {7, 9});
  EXPECT_EQ(table.size(), 2u);
  EXPECT_TRUE(table.contains(42, tiles, {7, 10}));
}

TEST(PositionTable, EveryPositionSurvivesGrowth) {
  PositionTable table;
  // Hashes that share their low bits crowd one run of slots, as a weak hash would.
  for (int i = 0; i < 3000; ++i)
    table.insert(static_cast<std::uint64_t>(i) << 20, tilesOf({i % 209}),
                 {static_cast<std::uint16_t>(i)});
  EXPECT_EQ(table.size(), 3000u);
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(table.contains(static_cast<std::uint64_t>(i) << 20, tilesOf({i % 209}),
                               {static_cast<std::uint16_t>(i)}))
        << i;
    ASSERT_FALSE(table.contains(static_cast<std::uint64_t>(i) << 20, tilesOf({i % 209}),
                                {static_cast<std::uint16_t>(i + 1)}))
        << i;
  }
}

}  // namespace
}  // namespace autoplayer
