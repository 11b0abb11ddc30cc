// Cutting faces and comparing them with the neighbourhood-range measure.
#include "board/face_signature.h"

#include <algorithm>
#include <cmath>

namespace autoplayer {

namespace {

// Applies `f` along rows then along columns of one channel plane (w x h), each output the result
// of f over the value and its two neighbours in that direction (edges repeat their pixel).
template <typename F>
void separable(std::vector<int>& plane, int w, int h, F f) {
  std::vector<int> row(static_cast<std::size_t>(std::max(w, h)));
  for (int y = 0; y < h; ++y) {
    int* p = &plane[static_cast<std::size_t>(y) * w];
    for (int x = 0; x < w; ++x)
      row[static_cast<std::size_t>(x)] = f(p[std::max(x - 1, 0)], p[x], p[std::min(x + 1, w - 1)]);
    std::copy(row.begin(), row.begin() + w, p);
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const auto at = [&](int yy) { return plane[static_cast<std::size_t>(yy) * w + x]; };
      row[static_cast<std::size_t>(y)] =
          f(at(std::max(y - 1, 0)), at(y), at(std::min(y + 1, h - 1)));
    }
    for (int y = 0; y < h; ++y)
      plane[static_cast<std::size_t>(y) * w + x] = row[static_cast<std::size_t>(y)];
  }
}

}  // namespace

Face cutFace(const PicturePlanes& planes, int left, int top, int width, int height) {
  Face face;
  face.width = std::max(width, 0);
  face.height = std::max(height, 0);
  const int w = face.width, h = face.height;
  const auto pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  face.rgb.assign(pixels * 3, 0);
  face.raw.assign(pixels * 3, 0);
  face.low.assign(pixels * 3, 0);
  face.high.assign(pixels * 3, 0);
  if (pixels == 0) return face;
  // Faces too small to carry a line one pixel thin keep every pixel: there the blur would blend
  // their few features away. Otherwise a line drawn solid in one cell and half-blended over two
  // in a cell of another phase differ after the blur by a quarter of its contrast, not by half.
  const bool blur = std::min(w, h) >= kLeastBlurredSide;
  std::vector<int> plane(pixels), low(pixels), high(pixels);
  for (int c = 0; c < 3; ++c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        plane[static_cast<std::size_t>(y) * w + x] =
            planes.visible(left + x, top + y) ? planes.rgb(left + x, top + y)[c] : 0;
    for (std::size_t i = 0; i < pixels; ++i)
      face.raw[i * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(plane[i]);
    if (blur) {
      // A binomial 1-2-1 each way, in sixteenths; rounded once at the end.
      separable(plane, w, h, [](int a, int b, int d) { return a + 2 * b + d; });
      for (int& v : plane) v = (v + 8) / 16;
    }
    low = plane;
    high = plane;
    separable(low, w, h, [](int a, int b, int d) { return std::min({a, b, d}); });
    separable(high, w, h, [](int a, int b, int d) { return std::max({a, b, d}); });
    for (std::size_t i = 0; i < pixels; ++i) {
      face.rgb[i * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(plane[i]);
      face.low[i * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(low[i]);
      face.high[i * 3 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(high[i]);
    }
  }
  std::array<int, 16> counts{};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int b = (y * 4 / h) * 4 + x * 4 / w;
      ++counts[static_cast<std::size_t>(b)];
      for (int c = 0; c < 3; ++c)
        face.coarse[static_cast<std::size_t>(b * 3 + c)] +=
            face.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + static_cast<std::size_t>(c)];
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

int differingAt(const Face& a, const Face& b, int dx, int dy, int limit) {
  int differing = 0;
  const int x0 = std::max(0, -dx), x1 = std::min(a.width, b.width - dx);
  const int y0 = std::max(0, -dy), y1 = std::min(a.height, b.height - dy);
  for (int y = y0; y < y1 && differing <= limit; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t ia = (static_cast<std::size_t>(y) * a.width + x) * 3;
      const std::size_t ib = (static_cast<std::size_t>(y + dy) * b.width + (x + dx)) * 3;
      for (int c = 0; c < 3; ++c)
        if (std::abs(a.raw[ia + c] - b.raw[ib + c]) > kColourTolerance) {
          ++differing;
          break;
        }
    }
  return differing;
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

int differingPixels(const Face& a, const Face& b, int giveUpAbove) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
  int best = differingAt(a, b, 0, 0, giveUpAbove);
  for (int dy = -1; dy <= 1 && best > 0; ++dy)
    for (int dx = -1; dx <= 1 && best > 0; ++dx)
      if (dx != 0 || dy != 0) best = std::min(best, differingAt(a, b, dx, dy, best));
  return best;
}

}  // namespace autoplayer
