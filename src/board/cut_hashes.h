// Hashes of 26 x 30 areas of a snapshot, for every corner in a range at once: what lets the
// board's offset be looked for among hundreds of cuts without copying a single cell image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/bitmap_image.h"

namespace autoplayer {

// The hash of the cell-sized area with its top-left corner at (left, top) of `picture`,
// computed pixel by pixel; pixels outside the picture count as black, as a cut reads them. Two
// areas with equal colours have equal hashes; the other way round only very probably, so a
// hash may choose where to look but never decides what a cell shows.
std::uint64_t areaHash(const BitmapImage& picture, int left, int top);

// The hash of a cell-sized area of one colour.
std::uint64_t uniformAreaHash(Colour colour);

// areaHash for every corner (x, y) with xFirst <= x <= xLast and yFirst <= y <= yLast, worked
// out together with rolling sums in two passes over the pixels those areas cover.
class CutHashTable {
 public:
  CutHashTable(const BitmapImage& picture, int xFirst, int yFirst, int xLast, int yLast);

  // The corner must lie in the range given.
  std::uint64_t at(int x, int y) const {
    const std::ptrdiff_t i = indexOf(x, y);
    return i < 0 ? outsideHash_ : hashes_[static_cast<std::size_t>(i)];
  }
  // Whether the area at that corner is all of one colour (as far as its hash tells).
  bool isUniform(int x, int y) const {
    const std::ptrdiff_t i = indexOf(x, y);
    return i < 0 || uniform_[static_cast<std::size_t>(i)] != 0;
  }

 private:
  // The corner's entry in the table; -1 when the area lies wholly outside the picture.
  std::ptrdiff_t indexOf(int x, int y) const {
    if (x < xFirst_ || x > xLast_ || y < yFirst_ || y > yLast_) return -1;
    return static_cast<std::ptrdiff_t>(y - yFirst_) * static_cast<std::ptrdiff_t>(stride_) +
           (x - xFirst_);
  }

  // Corners whose areas lie wholly outside the picture are all black: they are left out of the
  // table and answered with outsideHash_, so a small picture costs little.
  int xFirst_ = 0;
  int yFirst_ = 0;
  int xLast_ = -1;
  int yLast_ = -1;
  std::size_t stride_ = 0;
  std::uint64_t outsideHash_ = 0;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint8_t> uniform_;  // 1 where the hash is that of the corner pixel's colour
};

}  // namespace autoplayer
