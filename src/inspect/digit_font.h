// Numbers drawn pixel by pixel in a 3 x 5 digit font, so the pictures look the same on every
// machine and need no system fonts.
#pragma once

#include "board/bitmap_image.h"

namespace autoplayer {

inline constexpr int kDigitWidth = 3;
inline constexpr int kDigitHeight = 5;
inline constexpr int kDigitGap = 1;  // blank columns between digits

// Width in pixels of `number` as drawNumber draws it.
int numberWidth(unsigned number);

// Draws the decimal digits of `number` with their top-left corner at (left, top), setting only
// the digits' own pixels to `ink`; everything between the strokes is left as it was.
void drawNumber(BitmapImage& picture, int left, int top, unsigned number, Colour ink);

}  // namespace autoplayer
