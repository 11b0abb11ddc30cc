// The speed texts: lenient number reading the way the speed boxes expect, and "%.13g" output.
#include "app/speed_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace autoplayer {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipBlanks(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  return i;
}

std::size_t skipDigits(const std::string& text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

}  // namespace

double readReal(const std::string& text) {
  // Only the number that begins the text is handed to strtod, so hexadecimal, "inf" and "nan"
  // never read as numbers.
  const std::size_t start = skipBlanks(text);
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = skipDigits(text, i);
  std::size_t digits = i - intStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = i + 1;
    const std::size_t fracEnd = skipDigits(text, fracStart);
    digits += fracEnd - fracStart;
    if (digits > 0) i = fracEnd;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const std::size_t expEnd = skipDigits(text, e);
    if (expEnd > e) i = expEnd;
  }
  const std::string number = text.substr(start, i - start);
  return std::strtod(number.c_str(), nullptr);
}

int readInteger(const std::string& text) {
  std::size_t i = skipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

std::string formatG13(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.13g", v);
  return buffer;
}

bool isSpeedKeyAccepted(char32_t typed) {
  // Control keys (backspace, Ctrl+V, Ctrl+Backspace, ...) must pass or editing stops working.
  return typed == U'-' || (typed >= U'0' && typed <= U'9') || typed < 0x20 || typed == 0x7f;
}

}  // namespace autoplayer
