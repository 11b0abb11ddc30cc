// The bitmap component: pictures kept as complete BMP file images, and a loader that trusts
// nothing in the bytes it is given.
#include "board/bitmap_image.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace autoplayer {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

// Pictures we create are bounded so that the file size always fits its 32-bit header field and
// a mistaken size cannot ask for gigabytes. Loaded pictures are bounded by the bytes given.
constexpr int kMaxCreatedSide = 32768;
constexpr std::uint64_t kMaxCreatedPixelBytes = 256u << 20;

bool supportedDepth(int depth) {
  return depth == 24 || depth == 32;
}

// Rows are padded to a multiple of 4 bytes.
std::uint64_t rowBytesFor(std::uint64_t width, int depth) {
  return (width * static_cast<std::uint64_t>(depth) + 31) / 32 * 4;
}

std::uint32_t read16(const ByteString& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t read32(const ByteString& b, std::size_t at) {
  return read16(b, at) | read16(b, at + 2) << 16;
}

void write16(ByteString& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void write32(ByteString& b, std::size_t at, std::uint32_t v) {
  write16(b, at, v & 0xFFFFu);
  write16(b, at + 2, v >> 16);
}

// Info header sizes that all begin with the 40-byte BITMAPINFOHEADER layout (plain, V2, V3, V4,
// V5); with no compression the extra fields (masks, colour space) do not change the pixels.
bool knownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

}  // namespace

bool BitmapImage::create(int width, int height, int depth) {
  clear();
  if (!supportedDepth(depth) || width <= 0 || height <= 0 || width > kMaxCreatedSide ||
      height > kMaxCreatedSide)
    return false;
  const std::uint64_t rowBytes = rowBytesFor(static_cast<std::uint64_t>(width), depth);
  const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint64_t>(height);
  if (pixelBytes > kMaxCreatedPixelBytes) return false;

  // Zero-filled, so the row padding (which no pixel write touches) is the same in every row and
  // pictures with equal pixels have equal bytes.
  file_.assign(kHeadersSize + static_cast<std::size_t>(pixelBytes), 0);
  file_[0] = 'B';
  file_[1] = 'M';
  write32(file_, 2, static_cast<std::uint32_t>(file_.size()));
  write32(file_, 10, static_cast<std::uint32_t>(kHeadersSize));
  write32(file_, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
  write32(file_, 18, static_cast<std::uint32_t>(width));
  write32(file_, 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
  write16(file_, 26, 1);                                   // planes
  write16(file_, 28, static_cast<std::uint32_t>(depth));
  // Compression, image size, resolutions and colour counts stay 0: the image size may be left
  // out for uncompressed pictures.

  width_ = width;
  height_ = height;
  depth_ = depth;
  topDown_ = false;
  rowBytes_ = static_cast<std::size_t>(rowBytes);
  pixelOffset_ = kHeadersSize;
  return true;
}

bool BitmapImage::loadFromBmp(const ByteString& bytes) {
  // Checked before the old picture goes, so loading an image's own fileImage() works.
  if (!validBmp(bytes)) {
    clear();
    return false;
  }
  const auto rawHeight = static_cast<std::int32_t>(read32(bytes, 22));
  width_ = static_cast<std::int32_t>(read32(bytes, 18));
  height_ = rawHeight < 0 ? -rawHeight : rawHeight;
  depth_ = static_cast<int>(read16(bytes, 28));
  // A negative height is the documented top-down layout: same pixels, rows stored top first.
  topDown_ = rawHeight < 0;
  rowBytes_ = static_cast<std::size_t>(rowBytesFor(static_cast<std::uint64_t>(width_), depth_));
  pixelOffset_ = read32(bytes, 10);
  file_ = bytes;
  return true;
}

bool BitmapImage::validBmp(const ByteString& bytes) {
  if (bytes.size() < kHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return false;

  const std::uint32_t infoSize = read32(bytes, 14);
  if (!knownInfoHeaderSize(infoSize) || bytes.size() - kFileHeaderSize < infoSize) return false;

  const auto width = static_cast<std::int32_t>(read32(bytes, 18));
  const auto rawHeight = static_cast<std::int32_t>(read32(bytes, 22));
  const std::uint32_t planes = read16(bytes, 26);
  const auto depth = static_cast<int>(read16(bytes, 28));
  const std::uint32_t compression = read32(bytes, 30);
  const std::uint32_t pixelOffset = read32(bytes, 10);

  if (width <= 0 || rawHeight == 0 || rawHeight == std::numeric_limits<std::int32_t>::min() ||
      planes != 1 || !supportedDepth(depth) || compression != kUncompressed)
    return false;
  // The pixel rows follow the headers (and any colour table) and must all lie inside the bytes.
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > bytes.size()) return false;
  const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  const std::uint64_t rowBytes = rowBytesFor(static_cast<std::uint64_t>(width), depth);
  const std::uint64_t available = bytes.size() - pixelOffset;
  // Division instead of rowBytes * height, which could overflow.
  return rowBytes <= available / static_cast<std::uint64_t>(height);
}

void BitmapImage::clear() {
  file_.clear();
  width_ = height_ = depth_ = 0;
  topDown_ = false;
  rowBytes_ = pixelOffset_ = 0;
}

bool BitmapImage::hasPicture() const {
  return !file_.empty();
}
int BitmapImage::width() const {
  return width_;
}
int BitmapImage::height() const {
  return height_;
}
int BitmapImage::depth() const {
  return depth_;
}

std::size_t BitmapImage::offsetOf(int x, int y) const {
  const auto row = static_cast<std::size_t>(topDown_ ? y : height_ - 1 - y);
  return pixelOffset_ + row * rowBytes_ + static_cast<std::size_t>(x) * (depth_ / 8);
}

Colour BitmapImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;  // also true without a picture
  const std::uint8_t* p = &file_[offsetOf(x, y)];
  return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 |
         static_cast<Colour>(p[0]) << 16;
}

void BitmapImage::setPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &file_[offsetOf(x, y)];
  p[0] = static_cast<std::uint8_t>(colour >> 16);  // blue
  p[1] = static_cast<std::uint8_t>(colour >> 8);   // green
  p[2] = static_cast<std::uint8_t>(colour);        // red
}

void BitmapImage::copyArea(const BitmapImage& source, int left, int top) {
  if (!hasPicture()) return;
  if (depth_ != 24 || source.depth_ != 24) {
    // At 32 bits the fourth byte of a pixel is not a colour byte and must stay untouched, so
    // only the pixel-by-pixel copy gives the right bytes.
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        const std::int64_t sourceX = std::int64_t{left} + x;
        const std::int64_t sourceY = std::int64_t{top} + y;
        const bool inside =
            sourceX < source.width_ && sourceY < source.height_;  // negatives read black anyway
        setPixel(x, y,
                 inside ? source.pixel(static_cast<int>(sourceX), static_cast<int>(sourceY)) : 0);
      }
    }
    return;
  }
  // Both 24 bits: each row is one run of blue-green-red triples, so the part of the row that lies
  // inside the source is copied as it is and the rest is black. Padding is left alone.
  const std::int64_t firstX = std::max<std::int64_t>(left, 0);
  const std::int64_t endX = std::min<std::int64_t>(std::int64_t{left} + width_, source.width_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = &file_[offsetOf(0, y)];
    const std::int64_t sourceY = std::int64_t{top} + y;
    if (sourceY < 0 || sourceY >= source.height_ || firstX >= endX) {
      std::memset(row, 0, static_cast<std::size_t>(width_) * 3);
      continue;
    }
    const auto before = static_cast<std::size_t>(firstX - left);
    const auto inside = static_cast<std::size_t>(endX - firstX);
    const std::size_t after = static_cast<std::size_t>(width_) - before - inside;
    std::memset(row, 0, before * 3);
    std::memcpy(row + before * 3,
                &source.file_[source.offsetOf(static_cast<int>(firstX), static_cast<int>(sourceY))],
                inside * 3);
    std::memset(row + (before + inside) * 3, 0, after * 3);
  }
}

ByteString BitmapImage::toBmp() const {
  return file_;
}

}  // namespace autoplayer
