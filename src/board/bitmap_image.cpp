// The bitmap component: pictures kept as complete BMP file images, and a loader that trusts
// nothing in the bytes it is given.
#include "board/bitmap_image.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace autoplayer {

namespace {

// Pictures we create are bounded so that the file size always fits its 32-bit header field and
// a mistaken size cannot ask for gigabytes. Loaded pictures are bounded by the bytes given.
constexpr int kMaxCreatedSide = 32768;
constexpr std::uint64_t kMaxCreatedPixelBytes = 256u << 20;

}  // namespace

bool BitmapImage::create(int width, int height, int depth) {
  clear();
  if ((depth != 24 && depth != 32) || width <= 0 || height <= 0 || width > kMaxCreatedSide ||
      height > kMaxCreatedSide)
    return false;
  if (bmp::rowBytes(static_cast<std::uint64_t>(width), depth) * static_cast<std::uint64_t>(height) >
      kMaxCreatedPixelBytes)
    return false;
  // Zero-filled, so the row padding (which no pixel write touches) is the same in every row and
  // pictures with equal pixels have equal bytes. The image size may be left out for
  // uncompressed pictures.
  file_ = bmp::newFile(width, height, depth);
  layout_ = *bmp::readLayout(file_);
  return true;
}

bool BitmapImage::loadFromBmp(const ByteString& bytes) {
  // Checked before anything is copied or the old picture goes (loading an image's own
  // fileImage() works): bytes that are no picture cost no copy.
  if (!bmp::readLayout(bytes)) {
    clear();
    return false;
  }
  return loadFromBmp(ByteString(bytes));
}

bool BitmapImage::loadFromBmp(ByteString&& bytes) {
  const std::optional<bmp::Layout> layout = bmp::readLayout(bytes);
  if (!layout) {
    clear();
    return false;
  }
  layout_ = *layout;
  file_ = std::move(bytes);
  return true;
}

void BitmapImage::clear() {
  file_.clear();
  layout_ = bmp::Layout{};
}

bool BitmapImage::hasPicture() const {
  return !file_.empty();
}
int BitmapImage::width() const {
  return layout_.width;
}
int BitmapImage::height() const {
  return layout_.height;
}
int BitmapImage::depth() const {
  return layout_.depth;
}

Colour BitmapImage::pixel(int x, int y) const {
  if (!inside(x, y)) return 0;  // also true without a picture
  const std::uint8_t* p = &file_[layout_.offsetOf(x, y)];
  return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 |
         static_cast<Colour>(p[0]) << 16;
}

void BitmapImage::setPixel(int x, int y, Colour colour) {
  if (!inside(x, y)) return;
  std::uint8_t* p = &file_[layout_.offsetOf(x, y)];
  p[0] = static_cast<std::uint8_t>(colour >> 16);  // blue
  p[1] = static_cast<std::uint8_t>(colour >> 8);   // green
  p[2] = static_cast<std::uint8_t>(colour);        // red
}

void BitmapImage::copyArea(const BitmapImage& source, int left, int top) {
  if (!hasPicture()) return;
  if (layout_.depth != 24 || source.layout_.depth != 24) {
    // At 32 bits the fourth byte of a pixel is not a colour byte and must stay untouched, so
    // only the pixel-by-pixel copy gives the right bytes.
    for (int x = 0; x < layout_.width; ++x) {
      for (int y = 0; y < layout_.height; ++y) {
        const std::int64_t sourceX = std::int64_t{left} + x;
        const std::int64_t sourceY = std::int64_t{top} + y;
        const bool inside = sourceX < source.layout_.width &&
                            sourceY < source.layout_.height;  // negatives read black anyway
        setPixel(x, y,
                 inside ? source.pixel(static_cast<int>(sourceX), static_cast<int>(sourceY)) : 0);
      }
    }
    return;
  }
  // Both 24 bits: each row is one run of blue-green-red triples, so the part of the row that lies
  // inside the source is copied as it is and the rest is black. Padding is left alone.
  const std::int64_t firstX = std::max<std::int64_t>(left, 0);
  const std::int64_t endX =
      std::min<std::int64_t>(std::int64_t{left} + layout_.width, source.layout_.width);
  for (int y = 0; y < layout_.height; ++y) {
    std::uint8_t* row = &file_[layout_.offsetOf(0, y)];
    const std::int64_t sourceY = std::int64_t{top} + y;
    if (sourceY < 0 || sourceY >= source.layout_.height || firstX >= endX) {
      std::memset(row, 0, static_cast<std::size_t>(layout_.width) * 3);
      continue;
    }
    const auto before = static_cast<std::size_t>(firstX - left);
    const auto inside = static_cast<std::size_t>(endX - firstX);
    const std::size_t after = static_cast<std::size_t>(layout_.width) - before - inside;
    std::memset(row, 0, before * 3);
    std::memcpy(
        row + before * 3,
        &source.file_[source.layout_.offsetOf(static_cast<int>(firstX), static_cast<int>(sourceY))],
        inside * 3);
    std::memset(row + (before + inside) * 3, 0, after * 3);
  }
}

ByteString BitmapImage::toBmp() const {
  return file_;
}

}  // namespace autoplayer
