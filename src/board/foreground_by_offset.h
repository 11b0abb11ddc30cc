// How much of the picture the cut areas of a board hold at every offset in a range: the count of
// pixels other than the background inside all 209 areas, from one pass over the pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"

namespace autoplayer {

// Offsets from `first` to `last` both ways (row order: dy, then dx); empty when first lies past
// last either way.
struct OffsetRange {
  BoardOffset first;
  BoardOffset last;
  bool empty() const { return first.dx > last.dx || first.dy > last.dy; }
};

class ForegroundByOffset {
 public:
  // Every cut area at every offset of `range` must lie inside the picture.
  ForegroundByOffset(const BitmapImage& picture, Colour background, OffsetRange range);

  // The pixels other than `background` in the 209 cut areas at `offset`, which must lie in the
  // range.
  std::int32_t at(BoardOffset offset) const;

 private:
  OffsetRange range_;
  int columns_ = 0;  // offsets per row of the range
  std::vector<std::int32_t> counts_;
};

}  // namespace autoplayer
