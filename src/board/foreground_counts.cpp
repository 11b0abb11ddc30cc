// Foreground counts as a summed-area table: any rectangle's count is four look-ups.
#include "board/foreground_counts.h"

#include <algorithm>

#include "board/cell_geometry.h"

namespace autoplayer {

ForegroundCounts::ForegroundCounts(const BitmapImage& picture, Colour background, int left, int top,
                                   int right, int bottom)
    : left_(left),
      top_(top),
      width_(std::max(right - left, 0)),
      height_(std::max(bottom - top, 0)) {
  const auto stride = static_cast<std::size_t>(width_) + 1;
  // One row and one column more than the pixels, both left at zero, so that an area on the top or
  // left edge needs no case of its own; an empty range still has one entry to read.
  sums_.assign(stride * (static_cast<std::size_t>(height_) + 1), 0);
  for (int row = 0; row < height_; ++row) {
    std::int32_t inRow = 0;
    const std::int32_t* above = &sums_[static_cast<std::size_t>(row) * stride];
    std::int32_t* out = &sums_[static_cast<std::size_t>(row + 1) * stride];
    for (int column = 0; column < width_; ++column) {
      // pixel() reads black outside the picture; outside is background whatever its colour.
      const int x = left + column;
      const int y = top + row;
      const bool inside = x >= 0 && y >= 0 && x < picture.width() && y < picture.height();
      inRow += inside && picture.pixel(x, y) != background ? 1 : 0;
      // The entry above covers the earlier rows up to this column and inRow this row alone: 5
      // above and 2 so far in the row make 7.
      out[column + 1] = above[column + 1] + inRow;
    }
  }
}

std::int32_t ForegroundCounts::sumAbove(int x, int y) const {
  // Places beyond the table fall back to its edge, so the part of an area outside adds nothing:
  // with left_ 10 and width_ 100, x = 4 reads column 0 and x = 130 column 100.
  const int column = std::clamp(x - left_, 0, width_);
  const int row = std::clamp(y - top_, 0, height_);
  return sums_[static_cast<std::size_t>(row) * (static_cast<std::size_t>(width_) + 1) +
               static_cast<std::size_t>(column)];
}

int ForegroundCounts::inArea(int x, int y) const {
  const int right = x + kTileWidth;
  const int bottom = y + kTileHeight;
  // The corner above and left is in both strips taken off, so it is added back once.
  return sumAbove(right, bottom) - sumAbove(x, bottom) - sumAbove(right, y) + sumAbove(x, y);
}

}  // namespace autoplayer
