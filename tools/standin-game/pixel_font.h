// Blocky bitmap text, drawn pixel by pixel so it looks the same on every machine (no
// system fonts, no smoothing).
#pragma once

#include <string_view>

#include "canvas.h"

namespace standin {

// 5 x 7 glyphs for A-Z, 0-9, space and a few signs, each block `scale` pixels square, one
// column of blocks between letters. Characters without a glyph are drawn as spaces.
void drawText(Canvas& canvas, int left, int top, int scale, std::string_view text, Rgb colour);

// Width in pixels that drawText would use.
int textWidth(std::string_view text, int scale);

// 3 x 5 digit glyphs, each block `scale` pixels square, one block apart.
void drawSmallDigits(Canvas& canvas, int left, int top, int number, Rgb colour, int scale = 1);
int smallDigitsWidth(int number, int scale = 1);

}  // namespace standin
