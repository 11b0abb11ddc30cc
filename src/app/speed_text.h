// Reading and writing the speed texts of the control window.
#pragma once

#include <string>

namespace autoplayer {

// Leading blanks, an optional sign, digits with an optional fraction and exponent; the rest is
// ignored. 0 when no number begins the text.
double readReal(const std::string& text);
// Leading blanks, an optional sign, decimal digits; the rest is ignored. 0 when no digit begins
// the text; saturates at the 32-bit limits.
int readInteger(const std::string& text);
// v with the printf format "%.13g".
std::string formatG13(double v);
// Whether a typed character may enter the speed box: "-", the digits, and control keys.
bool isSpeedKeyAccepted(char32_t typed);

inline constexpr int kSpeedTextMaxLength = 4;
inline constexpr int kSliderMin = 1;
inline constexpr int kSliderMax = 1000;

}  // namespace autoplayer
