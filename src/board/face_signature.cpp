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
  // Blurred a little before anything is compared: a line one pixel thin drawn solid in one cell
  // is two half-blended lines in a cell of another phase, and after the blur the two differ by a
  // quarter of the line's contrast at most, where unblurred they differ by half.
  // Faces too small to carry a line that thin keep every pixel: there the blur would blend their
  // few features away.
  const bool blur = std::min(face.width, face.height) >= kLeastBlurredSide;
  const std::vector<std::uint8_t> sharp = face.rgb;
  const auto sharpAt = [&](int x, int y, int c) {
    x = std::clamp(x, 0, face.width - 1);
    y = std::clamp(y, 0, face.height - 1);
    return static_cast<int>(sharp[(static_cast<std::size_t>(y) * face.width + x) * 3 + c]);
  };
  for (int y = 0; y < face.height && blur; ++y)
    for (int x = 0; x < face.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            sum += (2 - std::abs(dx)) * (2 - std::abs(dy)) * sharpAt(x + dx, y + dy, c);
        face.rgb[(static_cast<std::size_t>(y) * face.width + x) * 3 + c] =
            static_cast<std::uint8_t>((sum + 8) / 16);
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

// The colour of `a` beyond b's range at the place shifted by (dx, dy), summed over the pixels
// where both overlap, plus the same the other way; stops once it passes `limit`.
int excessAt(const Face& a, const Face& b, int dx, int dy, int limit) {
  int excess = 0;
  const int x0 = std::max(0, -dx), x1 = std::min(a.width, b.width - dx);
  const int y0 = std::max(0, -dy), y1 = std::min(a.height, b.height - dy);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::size_t ia = (static_cast<std::size_t>(y) * a.width + x) * 3;
      const std::size_t ib = (static_cast<std::size_t>(y + dy) * b.width + (x + dx)) * 3;
      int aOut = 0, bOut = 0;
      for (int c = 0; c < 3; ++c) {
        aOut = std::max({aOut, b.low[ib + c] - kColourTolerance - a.rgb[ia + c],
                         a.rgb[ia + c] - b.high[ib + c] - kColourTolerance});
        bOut = std::max({bOut, a.low[ia + c] - kColourTolerance - b.rgb[ib + c],
                         b.rgb[ib + c] - a.high[ia + c] - kColourTolerance});
      }
      excess += aOut + bOut;
    }
    if (excess > limit) return excess;
  }
  return excess;
}

}  // namespace

double faceDistance(const Face& a, const Face& b, double giveUpAbove) {
  if (a.width != b.width || a.height != b.height || a.width < 3 || a.height < 3)
    return kUnlikeFaces;
  const double cap = std::min(giveUpAbove, kUnlikeFaces);
  const int limit = static_cast<int>(cap * 255) + 1;
  int best = excessAt(a, b, 0, 0, limit);
  for (int dy = -1; dy <= 1 && best > 0; ++dy)
    for (int dx = -1; dx <= 1 && best > 0; ++dx)
      if (dx != 0 || dy != 0) best = std::min(best, excessAt(a, b, dx, dy, std::min(limit, best)));
  return std::min(kUnlikeFaces, best / 255.0);
}

}  // namespace autoplayer
