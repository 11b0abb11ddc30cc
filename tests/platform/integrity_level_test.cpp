// Our own integrity level is read until a read works, and only then kept.
#include "platform/integrity_level.h"

#include <gtest/gtest.h>

#include <vector>

namespace autoplayer {
namespace {

constexpr std::uint32_t kMedium = 0x2000;
constexpr std::uint32_t kHigh = 0x3000;

TEST(OwnIntegrityLevel, AFailedReadIsTriedAgainAndAGoodOneKept) {
  // What successive reads of our own level give: a failure, then medium, then (never asked) high.
  std::vector<IntegrityLevel> reads{std::nullopt, kMedium, kHigh};
  std::size_t asked = 0;
  const auto readOwn = [&] { return reads.at(asked++); };
  OwnIntegrityLevel own;
  // Unknown: nothing is judged elevated, not even a high game.
  EXPECT_FALSE(own.isBelow(kHigh, readOwn));
  EXPECT_EQ(asked, 1u);
  // Read again, and this time known.
  EXPECT_TRUE(own.isBelow(kHigh, readOwn));
  EXPECT_FALSE(own.isBelow(kMedium, readOwn));
  EXPECT_EQ(asked, 2u) << "a level that was read is read again";
}

TEST(OwnIntegrityLevel, AGameWhoseLevelCannotBeReadIsNotJudgedElevated) {
  OwnIntegrityLevel own;
  EXPECT_FALSE(own.isBelow(std::nullopt, [] { return IntegrityLevel{kMedium}; }));
}

}  // namespace
}  // namespace autoplayer
