// Sizes at a DPI: places, lengths and font heights given for 96 DPI (100%) scaled to another,
// rounded the way Windows' MulDiv rounds. Plain arithmetic, so it is tested without a window.
#pragma once

#include "platform/control_panel.h"

namespace autoplayer {

// The DPI at which one pixel is one pixel: 100%.
inline constexpr int kBaseDpi = 96;

// `value` * `numerator` / `denominator` to the nearest integer, halves away from zero, as MulDiv
// rounds; without MulDiv's failure value. A denominator of 0 or less leaves `value` as it is.
int scaleRounded(int value, int numerator, int denominator);

// A length or coordinate given at 96 DPI, at `dpi`.
int scaleForDpi(int value, int dpi);

// A place given at 96 DPI, at `dpi`. Its edges are scaled, not its size, so that places that
// meet at 96 DPI still meet, and a place inside an area stays inside the area scaled alike.
Place scaleForDpi(const Place& place, int dpi);

// A LOGFONT height (negative: the character height; positive: the cell height) of a font made
// for `fromDpi`, for `toDpi`.
int fontHeightForDpi(int height, int fromDpi, int toDpi);

}  // namespace autoplayer
