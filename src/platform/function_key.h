// The function keys F1 to F12 that can start and stop a run: their names as the user types and
// reads them, and the virtual-key codes the system knows them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplayer {

struct FunctionKey {
  int number = 4;  // 1 to 12: F1 to F12

  // VK_F1 to VK_F12 follow one another from 0x70.
  unsigned virtualKey() const { return 0x6F + static_cast<unsigned>(number); }
  std::string name() const {
    // Appended rather than "F" + ...: GCC 12 warns falsely (-Wrestrict) about the inserting
    // concatenation.
    std::string text(1, 'F');
    return text += std::to_string(number);
  }
  bool operator==(const FunctionKey&) const = default;
};

inline constexpr FunctionKey kF4{4};

// "F1" to "F12" (or "f1" to "f12"); nothing for any other text, "F01" and "F13" among them.
std::optional<FunctionKey> parseFunctionKey(std::string_view text);

// The keys to try, in order, for the start key `chosen`: the key itself, then F6, F7 and F8,
// keys few programs take, each once.
std::vector<FunctionKey> startKeyCandidates(FunctionKey chosen);

}  // namespace autoplayer
