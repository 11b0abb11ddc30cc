// Area hashes. The hash of an area is a polynomial over its pixels: each row of 26 pixels is
// summed with powers of one base, the 30 row sums with powers of another. A polynomial can be
// rolled: moving a row window one pixel right drops the leftmost term and takes in a new one, so
// the rows of every corner cost two multiplications a pixel, and the columns of row sums the same.
#include "board/cut_hashes.h"

#include <algorithm>
#include <optional>

#include "board/cell_geometry.h"

namespace autoplayer {
namespace {

constexpr std::uint64_t kRowBase = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kColumnBase = 0x165667B19E3779F9ull;

constexpr std::uint64_t power(std::uint64_t base, int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

constexpr std::uint64_t kRowBaseTop = power(kRowBase, kTileWidth - 1);
constexpr std::uint64_t kColumnBaseTop = power(kColumnBase, kTileHeight - 1);

// The polynomial with every term 1: an area of one colour hashes to that colour's term times it.
constexpr std::uint64_t kUniformFactor = [] {
  std::uint64_t rowSum = 0;
  for (int x = 0; x < kTileWidth; ++x) rowSum = rowSum * kRowBase + 1;
  std::uint64_t columnSum = 0;
  for (int y = 0; y < kTileHeight; ++y) columnSum = columnSum * kColumnBase + 1;
  return rowSum * columnSum;
}();

// A pixel's term: distinct colours give distinct terms (an odd multiplier is invertible), and
// black is not zero, so an area that is partly outside the picture is not the same as a
// shorter one.
constexpr std::uint64_t termOf(Colour colour) {
  return (std::uint64_t{colour} + 1) * 0x9E3779B97F4A7C15ull;
}

Colour colourAt(const std::uint8_t* pixel) {
  return static_cast<Colour>(pixel[2]) | static_cast<Colour>(pixel[1]) << 8 |
         static_cast<Colour>(pixel[0]) << 16;
}

}  // namespace

std::uint64_t areaHash(const BitmapImage& picture, int left, int top) {
  std::uint64_t hash = 0;
  for (int y = top; y < top + kTileHeight; ++y) {
    std::uint64_t row = 0;
    for (int x = left; x < left + kTileWidth; ++x)
      row = row * kRowBase + termOf(picture.pixel(x, y));
    hash = hash * kColumnBase + row;
  }
  return hash;
}

std::uint64_t uniformAreaHash(Colour colour) {
  return termOf(colour) * kUniformFactor;
}

CutHashTable::CutHashTable(const BitmapImage& picture, int xFirst, int yFirst, int xLast, int yLast)
    : outsideHash_(uniformAreaHash(0)) {
  xFirst_ = std::max(xFirst, 1 - kTileWidth);
  yFirst_ = std::max(yFirst, 1 - kTileHeight);
  xLast_ = std::min(xLast, picture.width() - 1);
  yLast_ = std::min(yLast, picture.height() - 1);
  const std::optional<bmp::Layout> layout = bmp::readLayout(picture.fileImage());
  if (!layout || xFirst_ > xLast_ || yFirst_ > yLast_) {
    xLast_ = xFirst_ - 1;  // nothing stored: every corner reads as outside
    return;
  }
  stride_ = static_cast<std::size_t>(xLast_ - xFirst_ + 1);
  const int rows = yLast_ - yFirst_ + kTileHeight;
  hashes_.resize(static_cast<std::size_t>(rows) * stride_);

  // First pass: the 26-pixel row sum at every corner column of every pixel row the areas cover.
  const ByteString& bytes = picture.fileImage();
  const int pixelBytes = layout->depth / 8;
  const int firstColumn = std::max(xFirst_, 0);
  const int endColumn = std::min(xLast_ + kTileWidth, layout->width);
  std::vector<std::uint64_t> terms(stride_ + kTileWidth - 1);
  for (int r = 0; r < rows; ++r) {
    const int y = yFirst_ + r;
    std::fill(terms.begin(), terms.end(), termOf(0));
    if (y >= 0 && y < layout->height) {
      const std::uint8_t* pixel = &bytes[layout->offsetOf(firstColumn, y)];
      for (int x = firstColumn; x < endColumn; ++x, pixel += pixelBytes)
        terms[static_cast<std::size_t>(x - xFirst_)] = termOf(colourAt(pixel));
    }
    std::uint64_t* out = &hashes_[static_cast<std::size_t>(r) * stride_];
    std::uint64_t sum = 0;
    for (int j = 0; j < kTileWidth; ++j) sum = sum * kRowBase + terms[static_cast<std::size_t>(j)];
    for (std::size_t x = 0;; ++x) {
      out[x] = sum;
      if (x + 1 == stride_) break;
      sum = (sum - terms[x] * kRowBaseTop) * kRowBase + terms[x + kTileWidth];
    }
  }

  // Second pass, row by row down the table: the 30-row sum of row sums at every corner,
  // written over the first row it no longer needs.
  std::vector<std::uint64_t> sums(stride_, 0);
  for (int i = 0; i < kTileHeight; ++i) {
    const std::uint64_t* row = &hashes_[static_cast<std::size_t>(i) * stride_];
    for (std::size_t x = 0; x < stride_; ++x) sums[x] = sums[x] * kColumnBase + row[x];
  }
  const int corners = yLast_ - yFirst_ + 1;
  for (int r = 0; r < corners; ++r) {
    std::uint64_t* row = &hashes_[static_cast<std::size_t>(r) * stride_];
    const bool more = r + 1 < corners;
    const std::uint64_t* incoming =
        more ? &hashes_[static_cast<std::size_t>(r + kTileHeight) * stride_] : nullptr;
    for (std::size_t x = 0; x < stride_; ++x) {
      const std::uint64_t leaving = row[x];
      row[x] = sums[x];
      if (more) sums[x] = (sums[x] - leaving * kColumnBaseTop) * kColumnBase + incoming[x];
    }
  }
  hashes_.resize(static_cast<std::size_t>(corners) * stride_);

  // An area is of one colour when its hash is that of its corner pixel's colour all over.
  uniform_.resize(hashes_.size());
  for (int r = 0; r < corners; ++r) {
    const int y = yFirst_ + r;
    for (std::size_t x = 0; x < stride_; ++x) {
      const int column = xFirst_ + static_cast<int>(x);
      const bool inside = y >= 0 && y < layout->height && column >= 0 && column < layout->width;
      const Colour corner = inside ? colourAt(&bytes[layout->offsetOf(column, y)]) : 0;
      const std::size_t i = static_cast<std::size_t>(r) * stride_ + x;
      uniform_[i] = hashes_[i] == uniformAreaHash(corner) ? 1 : 0;
    }
  }
}

}  // namespace autoplayer
