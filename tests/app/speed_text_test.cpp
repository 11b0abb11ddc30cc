// Reading the speed texts leniently, and the seconds text.
#include "app/speed_text.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

// Tables of texts and expected results pin down the number readers, the seconds format and the
// filter for typed characters. Each ReadCase sends one text through both readers, so the places
// where they part show side by side.
struct ReadCase {
  const char* text;
  double real;
  // Reading stops at the first character that is no digit, so "1e3" is 1 here but 1000 as a real;
  // values beyond int clamp to its nearest limit.
  int integer;
};

TEST(SpeedText, ReadsTheNumberThatBeginsTheText) {
  const ReadCase cases[] = {
      {"1000", 1000, 1000},
      {"250", 250, 250},
      {"", 0, 0},
      {"abc", 0, 0},
      {"12abc", 12, 12},
      {"  37", 37, 37},
      {"\t-5", -5, -5},
      {"+8", 8, 8},
      {"-", 0, 0},
      {"1.5", 1.5, 1},
      {".5", 0.5, 0},
      {"1e3", 1000, 1},
      {"2E-1x", 0.2, 2},
      {"1e", 1, 1},
      {"1e+", 1, 1},
      {"0x10", 0, 0},
      {"inf", 0, 0},
      {"nan", 0, 0},
      {"- 5", 0, 0},
      {"9999", 9999, 9999},
      {"99999999999", 99999999999.0, 2147483647},
      {"-99999999999", -99999999999.0, -2147483647 - 1},
  };
  for (const ReadCase& c : cases) {
    EXPECT_DOUBLE_EQ(readReal(c.text), c.real) << '"' << c.text << '"';
    EXPECT_EQ(readInteger(c.text), c.integer) << '"' << c.text << '"';
  }
}

TEST(SpeedText, SecondsUseThirteenSignificantDigits) {
  // A third keeps thirteen 3s, while 0.25 gets no padding zeros.
  const std::pair<double, const char*> cases[] = {
      {1, "1"},         {0.001, "0.001"},   {0.25, "0.25"},
      {9.999, "9.999"}, {0, "0"},           {1.0 / 3, "0.3333333333333"},
      {1e96, "1e+96"},  {-0.005, "-0.005"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatG13(value), text);
}

TEST(SpeedText, OnlyMinusDigitsAndControlKeysMayBeTyped) {
  for (char32_t c : {U'0', U'5', U'9', U'-', char32_t{8}, char32_t{22}, char32_t{3}, char32_t{127}})
    EXPECT_TRUE(isSpeedKeyAccepted(c)) << static_cast<int>(c);
  // The full-width １ is refused, so only ASCII digits count; '.' and '+' are refused although
  // readReal understands both.
  for (char32_t c : {U'a', U'.', U'+', U' ', U'e', U'１', U'中'})
    EXPECT_FALSE(isSpeedKeyAccepted(c)) << static_cast<int>(c);
}

}  // namespace
}  // namespace autoplayer
