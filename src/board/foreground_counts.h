// How much of the picture each cut area holds: the count of pixels in every cell-sized area
// that differ from the board's background colour, from one table of running sums.
#pragma once

#include <cstdint>
#include <vector>

#include "board/bitmap_image.h"

namespace autoplayer {

class ForegroundCounts {
 public:
  // Counts over the pixels (x, y) with left <= x < right and top <= y < bottom; pixels outside
  // them, and outside the picture, count as background.
  ForegroundCounts(const BitmapImage& picture, Colour background, int left, int top, int right,
                   int bottom);

  // Pixels other than the background in the 26 x 30 area with its top-left corner at (x, y).
  int inArea(int x, int y) const;

 private:
  // sums_[(y - top) * width + (x - left)], over (width + 1) x (height + 1) entries: the count
  // of foreground pixels above and left of (x, y), the row and column of (x, y) excluded.
  std::int32_t sumAbove(int x, int y) const;

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::int32_t> sums_;
};

}  // namespace autoplayer
