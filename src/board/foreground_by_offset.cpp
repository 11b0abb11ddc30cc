// Foreground counts by offset. A board's cut areas are 19 columns of 26 pixels, 31 apart, over
// 11 rows of 30, 35 apart. Each pixel row is read once: the foreground in the 26 pixels from
// every column is rolled along the row, and summed with the window 31 columns before it, so that
// the 19 windows the board's cut takes from the row at any dx are one subtraction. The rows'
// sums are added up down the picture, and the 11 runs of 30 rows at any dy are summed likewise.
#include "board/foreground_by_offset.h"

#include <optional>

#include "board/tile_board.h"

namespace autoplayer {
namespace {

// 1 for a pixel of another colour than the background, 0 for the background, without a branch:
// the difference of two 24-bit colours is 0 or reaches bit 24 once 0xFFFFFF is added.
std::int32_t isForeground(const std::uint8_t* pixel, Colour background) {
  const Colour colour = static_cast<Colour>(pixel[2]) | static_cast<Colour>(pixel[1]) << 8 |
                        static_cast<Colour>(pixel[0]) << 16;
  return static_cast<std::int32_t>(((colour ^ background) + 0x00FFFFFFu) >> 24);
}

}  // namespace

ForegroundByOffset::ForegroundByOffset(const BitmapImage& picture, Colour background,
                                       OffsetRange range)
    : range_(range) {
  if (range.empty()) return;
  const std::optional<bmp::Layout> layout = bmp::readLayout(picture.fileImage());
  if (!layout) return;
  columns_ = range.last.dx - range.first.dx + 1;
  const int rowsOfOffsets = range.last.dy - range.first.dy + 1;

  // The pixels any cut area covers at any offset of the range.
  const WindowPoint first = cutCornerOf({1, 1}, range.first);
  const WindowPoint last = cutCornerOf({kVellomarkColumns, kVellomarkRows}, range.last);
  const int width = last.x + kTileWidth - first.x;
  const int height = last.y + kTileHeight - first.y;
  const int windows = width - kTileWidth + 1;  // window starts along a row
  const ByteString& bytes = picture.fileImage();
  const int pixelBytes = layout->depth / 8;

  // stripSums[(y + 1) * columns_ + dx]: the foreground inside the board's 19 column windows at
  // dx, over rows 0..y of the range's pixels; row 0 of the table is zero.
  std::vector<std::int32_t> stripSums(static_cast<std::size_t>(height + 1) * columns_, 0);
  std::vector<std::int32_t> mask(static_cast<std::size_t>(width));
  // combs[i]: the windows starting at i, i - 31, i - 62 and so on down the row.
  std::vector<std::int32_t> combs(static_cast<std::size_t>(windows));
  const int lastColumn = (kVellomarkColumns - 1) * kCutPitchX;  // window of column 19 at dx 0
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* pixel = &bytes[layout->offsetOf(first.x, first.y + row)];
    for (int i = 0; i < width; ++i, pixel += pixelBytes) mask[i] = isForeground(pixel, background);
    std::int32_t window = 0;
    for (int i = 0; i < kTileWidth - 1; ++i) window += mask[i];
    for (int i = 0; i < windows; ++i) {
      window += mask[i + kTileWidth - 1];
      combs[i] = window + (i >= kCutPitchX ? combs[i - kCutPitchX] : 0);
      window -= mask[i];
    }
    const std::int32_t* above = &stripSums[static_cast<std::size_t>(row) * columns_];
    std::int32_t* out = &stripSums[static_cast<std::size_t>(row + 1) * columns_];
    for (int dx = 0; dx < columns_; ++dx)
      out[dx] =
          above[dx] + combs[lastColumn + dx] - (dx >= kCutPitchX ? combs[dx - kCutPitchX] : 0);
  }

  counts_.resize(static_cast<std::size_t>(rowsOfOffsets) * columns_);
  for (int dy = 0; dy < rowsOfOffsets; ++dy) {
    for (int dx = 0; dx < columns_; ++dx) {
      std::int32_t count = 0;
      for (int r = 0; r < kVellomarkRows; ++r) {
        const int top = dy + r * kCutPitchY;
        count += stripSums[static_cast<std::size_t>(top + kTileHeight) * columns_ + dx] -
                 stripSums[static_cast<std::size_t>(top) * columns_ + dx];
      }
      counts_[static_cast<std::size_t>(dy) * columns_ + dx] = count;
    }
  }
}

std::int32_t ForegroundByOffset::at(BoardOffset offset) const {
  return counts_[static_cast<std::size_t>(offset.dy - range_.first.dy) * columns_ +
                 static_cast<std::size_t>(offset.dx - range_.first.dx)];
}

}  // namespace autoplayer
