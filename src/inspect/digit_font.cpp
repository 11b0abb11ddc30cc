// The 3 x 5 digits: each row of a glyph is three bits, the leftmost pixel in the highest bit.
#include "inspect/digit_font.h"

#include <array>
#include <cstdint>
#include <string>

namespace autoplayer {
namespace {

using Glyph = std::array<std::uint8_t, kDigitHeight>;

// Indexed by the digit's value, so the glyphs must stay in order from 0 to 9.
constexpr std::array<Glyph, 10> kGlyphs{{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b111, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

}  // namespace

int numberWidth(unsigned number) {
  const int digits = static_cast<int>(std::to_string(number).size());
  // Gaps lie only between digits: 407 takes 3 * 3 + 2 * 1 = 11 pixels. Zero still prints one
  // digit, so the width is at least 3.
  return digits * kDigitWidth + (digits - 1) * kDigitGap;
}

void drawNumber(BitmapImage& picture, int left, int top, unsigned number, Colour ink) {
  int x = left;
  for (const char digit : std::to_string(number)) {
    const Glyph& glyph = kGlyphs[static_cast<std::size_t>(digit - '0')];
    // Column 0 shifts by 2 to test the row's highest bit, column 2 by 0.
    for (int row = 0; row < kDigitHeight; ++row)
      for (int column = 0; column < kDigitWidth; ++column)
        if (glyph[static_cast<std::size_t>(row)] >> (kDigitWidth - 1 - column) & 1u)
          picture.setPixel(x + column, top + row, ink);
    // The digits of 407 start at left, left + 4 and left + 8, which agrees with numberWidth.
    x += kDigitWidth + kDigitGap;
  }
}

}  // namespace autoplayer
