// Function key names read from the command line, and the keys tried when one is taken.
#include "platform/function_key.h"

namespace autoplayer {

std::optional<FunctionKey> parseFunctionKey(std::string_view text) {
  if (text.size() < 2 || text.size() > 3 || (text[0] != 'F' && text[0] != 'f')) return {};
  int number = 0;
  for (const char digit : text.substr(1)) {
    if (digit < '0' || digit > '9') return {};
    number = number * 10 + (digit - '0');
  }
  // A leading zero is not a key name anyone types: "F04" is refused rather than guessed at.
  if (text[1] == '0' || number < 1 || number > 12) return {};
  return FunctionKey{number};
}

std::vector<FunctionKey> startKeyCandidates(FunctionKey chosen) {
  std::vector<FunctionKey> keys = {chosen};
  for (const int number : {6, 7, 8})
    if (number != chosen.number) keys.push_back(FunctionKey{number});
  return keys;
}

}  // namespace autoplayer
