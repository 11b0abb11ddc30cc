// Function key names as the user types them, and the keys tried when the chosen one is taken.
#include "platform/function_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace autoplayer {
namespace {

// Drives function key handling with tables: text parsed to a key or to nothing, a key's virtual
// code and name, and the keys tried for a chosen one. The loops put the row's text or key number
// in the failure message, so a failing row can be found without a debugger.
TEST(FunctionKey, ReadsF1ToF12AndNothingElse) {
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {
      {"F1", 1},
      {"F4", 4},
      {"f9", 9},
      {"F10", 10},
      {"F12", 12},
      {"F13", std::nullopt},
      {"F0", std::nullopt},
      {"F01", std::nullopt},
      {"F", std::nullopt},
      {"", std::nullopt},
      {"9", std::nullopt},
      {"G4", std::nullopt},
      {"F4 ", std::nullopt},
      {" F4", std::nullopt},
      {"F-1", std::nullopt},
      {"F100", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<FunctionKey> key = parseFunctionKey(c.text);
    // Ends the test on a mismatch, so that *c.number below is read only when both optionals hold a
    // value.
    ASSERT_EQ(key.has_value(), c.number.has_value()) << '"' << c.text << '"';
    if (key) {
      EXPECT_EQ(key->number, *c.number) << c.text;
    }
  }
}

TEST(FunctionKey, NamesAndVirtualKeysFollowTheSystemsNumbering) {
  // VK_F1 is 0x70, VK_F4 0x73, VK_F12 0x7B.
  EXPECT_EQ(FunctionKey{1}.virtualKey(), 0x70u);
  EXPECT_EQ(kF4.virtualKey(), 0x73u);
  EXPECT_EQ(FunctionKey{12}.virtualKey(), 0x7Bu);
  EXPECT_EQ(FunctionKey{12}.name(), "F12");
  EXPECT_EQ(kF4.name(), "F4");
}

TEST(FunctionKey, ATakenKeyGivesWayToF6F7AndF8InThatOrderEachOnce) {
  const struct {
    int chosen;
    std::vector<int> tried;
  } cases[] = {
      {4, {4, 6, 7, 8}}, {9, {9, 6, 7, 8}}, {6, {6, 7, 8}}, {7, {7, 6, 8}}, {8, {8, 6, 7}},
  };
  for (const auto& c : cases) {
    std::vector<int> tried;
    for (const FunctionKey key : startKeyCandidates(FunctionKey{c.chosen}))
      tried.push_back(key.number);
    // Whole lists are compared, so a missing key, a repeat or a wrong order fails: F7 must give 7,
    // 6, 8, without a second 7.
    EXPECT_EQ(tried, c.tried) << "F" << c.chosen;
  }
}

}  // namespace
}  // namespace autoplayer
