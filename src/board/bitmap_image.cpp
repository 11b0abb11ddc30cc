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
  // The columns that lie inside the source are the same in every row, and the rows that do form
  // one run: each row inside is copied over those columns and black elsewhere, every other row
  // is black. Only colour bytes are written: at 32 bits the fourth byte of a pixel is not a colour
  // byte and stays as it is, and padding is left alone.
  const auto pixelBytes = static_cast<std::size_t>(layout_.depth / 8);
  const auto sourceBytes = static_cast<std::size_t>(source.layout_.depth / 8);
  const std::int64_t firstX = std::max<std::int64_t>(left, 0);
  const std::int64_t endX =
      std::min<std::int64_t>(std::int64_t{left} + layout_.width, source.layout_.width);
  const std::int64_t firstY = std::max<std::int64_t>(top, 0);
  const std::int64_t endY =
      std::min<std::int64_t>(std::int64_t{top} + layout_.height, source.layout_.height);
  const bool overlaps = firstX < endX && firstY < endY;
  const auto width = static_cast<std::size_t>(layout_.width);
  const std::size_t before = overlaps ? static_cast<std::size_t>(firstX - left) : width;
  const std::size_t inside = overlaps ? static_cast<std::size_t>(endX - firstX) : 0;
  const std::size_t after = width - before - inside;
  const int rowsAbove = overlaps ? static_cast<int>(firstY - top) : layout_.height;
  const int rowsInside = overlaps ? static_cast<int>(endY - firstY) : 0;

  const auto clear = [&](std::uint8_t* pixels, std::size_t count) {
    if (count == 0) return;
    if (pixelBytes == 3) {
      std::memset(pixels, 0, count * 3);
    } else {
      for (std::size_t x = 0; x < count; ++x) std::memset(pixels + x * pixelBytes, 0, 3);
    }
  };
  for (int y = 0; y < layout_.height; ++y) {
    std::uint8_t* row = &file_[layout_.offsetOf(0, y)];
    if (y < rowsAbove || y >= rowsAbove + rowsInside) {
      clear(row, width);
      continue;
    }
    clear(row, before);
    std::uint8_t* to = row + before * pixelBytes;
    const std::uint8_t* from = &source.file_[source.layout_.offsetOf(
        static_cast<int>(firstX), static_cast<int>(std::int64_t{top} + y))];
    if (pixelBytes == 3 && sourceBytes == 3) {
      std::memcpy(to, from, inside * 3);  // one run of blue-green-red triples each way
    } else {
      for (std::size_t x = 0; x < inside; ++x)
        std::memcpy(to + x * pixelBytes, from + x * sourceBytes, 3);
    }
    clear(row + (before + inside) * pixelBytes, after);
  }
}

ByteString BitmapImage::toBmp() const {
  return file_;
}

}  // namespace autoplayer
