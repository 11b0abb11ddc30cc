// Screen arithmetic shared by the click guard and the mouse output.
#pragma once

#include <cstdint>

#include "platform/desktop.h"

namespace autoplayer {

// Whether (x, y) lies inside the rectangle (right and bottom edges excluded).
constexpr bool contains(const ScreenRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Synthetic mouse input places absolute points as 0..65535 across the whole virtual desktop:
// 0 is its first pixel and 65535 its last, the values in between spread evenly. Whether the
// system then truncates value * size / 65536 or rounds value * (size - 1) / 65535, the value in
// the middle of a pixel's share lands on that pixel, which is the one this gives: for pixel `v`
// of a desktop that starts at `origin` and is `size` pixels long (v inside it,
// 0 < size <= 65536).
constexpr std::int32_t absoluteMouseCoordinate(int v, int origin, int size) {
  const std::int64_t offset = std::int64_t{v} - origin;
  return static_cast<std::int32_t>((2 * offset + 1) * 65536 / (2 * std::int64_t{size}));
}

}  // namespace autoplayer
