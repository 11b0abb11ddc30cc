// DPI arithmetic in 64-bit integers, so that no product overflows.
#include "platform/dpi_scaling.h"

#include <cstdint>

namespace autoplayer {

int scaleRounded(int value, int numerator, int denominator) {
  if (denominator <= 0) return value;
  // Twice the quotient, so that adding or taking away one denominator before halving rounds
  // halves away from zero in integer arithmetic; 64 bits keep the product exact.
  const std::int64_t twice = 2 * static_cast<std::int64_t>(value) * numerator;
  const std::int64_t rounded =
      (twice >= 0 ? twice + denominator : twice - denominator) / (2 * std::int64_t{denominator});
  return static_cast<int>(rounded);
}

int scaleForDpi(int value, int dpi) {
  return scaleRounded(value, dpi, kBaseDpi);
}

Place scaleForDpi(const Place& place, int dpi) {
  const int left = scaleForDpi(place.x, dpi);
  const int top = scaleForDpi(place.y, dpi);
  const int right = scaleForDpi(place.x + place.width, dpi);
  const int bottom = scaleForDpi(place.y + place.height, dpi);
  return Place{left, top, right - left, bottom - top};
}

int fontHeightForDpi(int height, int fromDpi, int toDpi) {
  return scaleRounded(height, toDpi, fromDpi);
}

}  // namespace autoplayer
