// Cutting faces and comparing them with the neighbourhood-range measure.
#include "board/face_signature.h"

#include <algorithm>
#include <cmath>

namespace autoplayer {

Face cutFace(const PicturePlanes& planes, int left, int top, int width, int height) {
  Face face;
  face.width = std::max(width, 0);
  face.height = std::max(height, 0);
  const auto pixels = static_cast<std::size_t>(face.width) * static_cast<std::size_t>(face.height);
  face.rgb.assign(pixels * 3, 0);
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x)
      if (planes.visible(left + x, top + y)) {
        const std::uint8_t* p = planes.rgb(left + x, top + y);
        std::copy(p, p + 3, &face.rgb[(static_cast<std::size_t>(y) * face.width + x) * 3]);
      }
  face.low.assign(pixels * 3, 0);
  face.high.assign(pixels * 3, 0);
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, face.height - 1); ++ny)
          for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, face.width - 1); ++nx) {
            const int v = face.rgb[(static_cast<std::size_t>(ny) * face.width + nx) * 3 + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
          }
        const std::size_t i = (static_cast<std::size_t>(y) * face.width + x) * 3 + c;
        face.low[i] = static_cast<std::uint8_t>(lo);
        face.high[i] = static_cast<std::uint8_t>(hi);
      }
  std::array<int, 16> counts{};
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x) {
      const int b = (y * 4 / std::max(face.height, 1)) * 4 + x * 4 / std::max(face.width, 1);
      ++counts[static_cast<std::size_t>(b)];
      for (int c = 0; c < 3; ++c)
        face.coarse[static_cast<std::size_t>(b * 3 + c)] +=
            face.rgb[(static_cast<std::size_t>(y) * face.width + x) * 3 + c];
    }
  for (int b = 0; b < 16; ++b)
    for (int c = 0; c < 3; ++c)
      if (counts[static_cast<std::size_t>(b)])
        face.coarse[static_cast<std::size_t>(b * 3 + c)] /= counts[static_cast<std::size_t>(b)];
  return face;
}

double coarseDistance(const Face& a, const Face& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.coarse.size(); ++i) sum += std::abs(a.coarse[i] - b.coarse[i]);
  return sum / static_cast<double>(a.coarse.size());
}

namespace {

// What one shift of `a` against `b` shows over the part where both overlap.
struct ShiftCount {
  int outside = 0;  // pixels of `a` outside b's ranges, plus the same the other way
};

// Stops once `outside` passes `limit`.
ShiftCount countAt(const Face& a, const Face& b, int dx, int dy, int limit) {
  ShiftCount count;
  const int x0 = std::max(0, -dx), x1 = std::min(a.width, b.width - dx);
  const int y0 = std::max(0, -dy), y1 = std::min(a.height, b.height - dy);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::size_t ia = (static_cast<std::size_t>(y) * a.width + x) * 3;
      const std::size_t ib = (static_cast<std::size_t>(y + dy) * b.width + (x + dx)) * 3;
      bool aOut = false, bOut = false;
      for (int c = 0; c < 3; ++c) {
        aOut |= a.rgb[ia + c] + kColourTolerance < b.low[ib + c] ||
                a.rgb[ia + c] > b.high[ib + c] + kColourTolerance;
        bOut |= b.rgb[ib + c] + kColourTolerance < a.low[ia + c] ||
                b.rgb[ib + c] > a.high[ia + c] + kColourTolerance;
      }
      count.outside += aOut + bOut;
    }
    if (count.outside > limit) return count;
  }
  return count;
}

}  // namespace

double faceDistance(const Face& a, const Face& b, double giveUpAbove) {
  if (a.width != b.width || a.height != b.height || a.width < 3 || a.height < 3) return 1.0;
  const double counted = 2.0 * a.width * a.height;
  const int limit = static_cast<int>(std::min(giveUpAbove, 1.0) * counted) + 1;
  ShiftCount best = countAt(a, b, 0, 0, limit);
  for (int dy = -1; dy <= 1 && best.outside > 0; ++dy)
    for (int dx = -1; dx <= 1 && best.outside > 0; ++dx)
      if (dx != 0 || dy != 0) {
        const ShiftCount c = countAt(a, b, dx, dy, std::min(limit, best.outside));
        if (c.outside < best.outside) best = c;
      }
  return std::min(1.0, best.outside / counted);
}

}  // namespace autoplayer
