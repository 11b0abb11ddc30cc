// What two cells show of a clicked pair, and the verdict on it.
#include "verify/pair_look.h"

#include <gtest/gtest.h>

#include <string>

namespace autoplayer {
namespace {

// Pictures as short byte strings: the verdict only compares them.
const TileImage kEmpty = {'e'};
const TileImage kA = {'A'};             // the pair's own tile
const TileImage kAMarked = {'A', 'm'};  // the same, drawn selected
const TileImage kADark = {'A', 'd'};    // drawn going
const TileImage kB = {'B'};             // another tile on the board

struct LookCase {
  const char* name;
  TileImage first;
  TileImage second;
  TileImage empty;
  PairLook look;
};

class JudgePair : public ::testing::TestWithParam<LookCase> {};

TEST_P(JudgePair, FromTheTwoCells) {
  const LookCase& c = GetParam();
  const auto isOtherTile = [](const TileImage& p) { return p == kB; };
  EXPECT_EQ(judgePair({c.first, c.second, kA, kA}, c.empty, isOtherTile), c.look);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, JudgePair,
    ::testing::Values(LookCase{"BothEmpty", kEmpty, kEmpty, kEmpty, PairLook::kGone},
                      LookCase{"BothAsRead", kA, kA, kEmpty, PairLook::kUntouched},
                      LookCase{"FirstSelected", kAMarked, kA, kEmpty, PairLook::kFirstMarked},
                      LookCase{"SecondSelected", kA, kAMarked, kEmpty, PairLook::kSecondMarked},
                      LookCase{"BothDrawnGoing", kADark, kADark, kEmpty, PairLook::kChanging},
                      LookCase{"OneGoneTheOtherGoing", kEmpty, kADark, kEmpty, PairLook::kChanging},
                      LookCase{"AnotherTileFellIn", kB, kEmpty, kEmpty, PairLook::kMoved},
                      LookCase{"AnotherTileBesideItsOwn", kA, kB, kEmpty, PairLook::kMoved},
                      // Caught while the game redraws: it settles one way or the other.
                      LookCase{"OneGoneOneStill", kEmpty, kA, kEmpty, PairLook::kChanging},
                      // Without a known empty picture nothing reads as gone.
                      LookCase{"NoEmptyPictureKnown", kEmpty, kEmpty, TileImage{},
                               PairLook::kChanging}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace autoplayer
