// Cutting faces and comparing them with the neighbourhood-range measure.
#include "board/face_signature.h"

#include <algorithm>
#include <cmath>

namespace autoplayer {

namespace {

// The 3 x 3 neighbourhood of each pixel of an interleaved w x h plane of `channels` values per
// pixel, reduced by `pick` (the least or the most), edges repeating their pixel: along rows into
// `across`, then along columns into `out`.
template <typename Pick>
void neighbourhood(const std::vector<std::uint8_t>& in, int w, int h, Pick pick,
                   std::vector<std::uint8_t>& across, std::vector<std::uint8_t>& out) {
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 3;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* p = &in[static_cast<std::size_t>(y) * rowBytes];
    std::uint8_t* q = &across[static_cast<std::size_t>(y) * rowBytes];
    for (int x = 0; x < w; ++x) {
      const std::size_t l = static_cast<std::size_t>(std::max(x - 1, 0)) * 3;
      const std::size_t m = static_cast<std::size_t>(x) * 3;
      const std::size_t r = static_cast<std::size_t>(std::min(x + 1, w - 1)) * 3;
      for (std::size_t c = 0; c < 3; ++c) q[m + c] = pick(pick(p[l + c], p[m + c]), p[r + c]);
    }
  }
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* up = &across[static_cast<std::size_t>(std::max(y - 1, 0)) * rowBytes];
    const std::uint8_t* mid = &across[static_cast<std::size_t>(y) * rowBytes];
    const std::uint8_t* down = &across[static_cast<std::size_t>(std::min(y + 1, h - 1)) * rowBytes];
    std::uint8_t* q = &out[static_cast<std::size_t>(y) * rowBytes];
    for (std::size_t i = 0; i < rowBytes; ++i) q[i] = pick(pick(up[i], mid[i]), down[i]);
  }
}

}  // namespace

Face cutFace(const PicturePlanes& planes, int left, int top, int width, int height) {
  Face face;
  face.width = std::max(width, 0);
  face.height = std::max(height, 0);
  const int w = face.width, h = face.height;
  const auto pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 3;
  face.raw.assign(pixels * 3, 0);
  if (pixels == 0) {
    face.rgb = face.low = face.high = face.raw;
    return face;
  }
  for (int y = 0; y < h; ++y) {
    std::uint8_t* to = &face.raw[static_cast<std::size_t>(y) * rowBytes];
    if (planes.visible(left, top + y) && planes.visible(left + w - 1, top + y)) {
      std::copy_n(planes.rgb(left, top + y), rowBytes, to);
      continue;
    }
    for (int x = 0; x < w; ++x)
      if (planes.visible(left + x, top + y))
        std::copy_n(planes.rgb(left + x, top + y), 3, to + static_cast<std::size_t>(x) * 3);
  }
  // Faces too small to carry a line one pixel thin keep every pixel: there the blur would blend
  // their few features away. Otherwise a line drawn solid in one cell and half-blended over two
  // in a cell of another phase differ after the blur by a quarter of its contrast, not by half.
  if (std::min(w, h) >= kLeastBlurredSide) {
    // A binomial 1-2-1 each way, in sixteenths; rounded once at the end.
    std::vector<int> across(pixels * 3);
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* p = &face.raw[static_cast<std::size_t>(y) * rowBytes];
      int* q = &across[static_cast<std::size_t>(y) * rowBytes];
      for (int x = 0; x < w; ++x) {
        const std::size_t l = static_cast<std::size_t>(std::max(x - 1, 0)) * 3;
        const std::size_t m = static_cast<std::size_t>(x) * 3;
        const std::size_t r = static_cast<std::size_t>(std::min(x + 1, w - 1)) * 3;
        for (std::size_t c = 0; c < 3; ++c) q[m + c] = p[l + c] + 2 * p[m + c] + p[r + c];
      }
    }
    face.rgb.resize(pixels * 3);
    for (int y = 0; y < h; ++y) {
      const int* up = &across[static_cast<std::size_t>(std::max(y - 1, 0)) * rowBytes];
      const int* mid = &across[static_cast<std::size_t>(y) * rowBytes];
      const int* down = &across[static_cast<std::size_t>(std::min(y + 1, h - 1)) * rowBytes];
      std::uint8_t* q = &face.rgb[static_cast<std::size_t>(y) * rowBytes];
      for (std::size_t i = 0; i < rowBytes; ++i)
        q[i] = static_cast<std::uint8_t>((up[i] + 2 * mid[i] + down[i] + 8) / 16);
    }
  } else {
    face.rgb = face.raw;
  }
  std::vector<std::uint8_t> across(pixels * 3);
  face.low.resize(pixels * 3);
  face.high.resize(pixels * 3);
  const auto least = [](std::uint8_t a, std::uint8_t b) { return std::min(a, b); };
  const auto most = [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); };
  neighbourhood(face.rgb, w, h, least, across, face.low);
  neighbourhood(face.rgb, w, h, most, across, face.high);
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
  if (x1 <= x0) return 0;
  // How far colour u lies outside the range [low - tolerance, high + tolerance], or less.
  const auto beyond = [](int u, int low, int high) {
    return std::max(low - kColourTolerance - u, u - high - kColourTolerance);
  };
  for (int y = y0; y < y1; ++y) {
    const auto rowA = (static_cast<std::size_t>(y) * a.width + x0) * 3;
    const auto rowB = (static_cast<std::size_t>(y + dy) * b.width + (x0 + dx)) * 3;
    const std::uint8_t *rgbA = a.rgb.data() + rowA, *lowA = a.low.data() + rowA,
                       *highA = a.high.data() + rowA;
    const std::uint8_t *rgbB = b.rgb.data() + rowB, *lowB = b.low.data() + rowB,
                       *highB = b.high.data() + rowB;
    for (std::size_t i = 0; i < static_cast<std::size_t>(x1 - x0) * 3; i += 3) {
      int aOut = 0, bOut = 0;
      for (std::size_t c = i; c < i + 3; ++c) {
        aOut = std::max(aOut, beyond(rgbA[c], lowB[c], highB[c]));
        bOut = std::max(bOut, beyond(rgbB[c], lowA[c], highA[c]));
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
  if (x1 <= x0) return 0;
  // Without a branch per channel: whether a pixel differs is as good as a coin toss between
  // faces that are neither copies nor different pictures.
  const auto apart = [](int u, int v) {
    return static_cast<int>(std::abs(u - v) > kColourTolerance);
  };
  for (int y = y0; y < y1 && differing <= limit; ++y) {
    const std::uint8_t* pa = a.raw.data() + (static_cast<std::size_t>(y) * a.width + x0) * 3;
    const std::uint8_t* pb =
        b.raw.data() + (static_cast<std::size_t>(y + dy) * b.width + (x0 + dx)) * 3;
    for (int x = x0; x < x1; ++x, pa += 3, pb += 3)
      differing += apart(pa[0], pb[0]) | apart(pa[1], pb[1]) | apart(pa[2], pb[2]);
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
