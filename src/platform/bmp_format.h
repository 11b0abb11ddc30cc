// The BMP file format as the program writes and reads it: a 14-byte file header, an information
// header of at least the 40-byte BITMAPINFOHEADER layout, no compression, rows of blue, green,
// red (and at 32 bits an unused byte) per pixel, each row padded to a multiple of 4 bytes. All
// integers are little-endian. The one place that knows these bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/byte_string.h"

namespace autoplayer::bmp {

inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kInfoHeaderSize = 40;
inline constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

// Offsets of the header fields this program writes or reads.
inline constexpr std::size_t kFileSizeAt = 2;
inline constexpr std::size_t kPixelOffsetAt = 10;
inline constexpr std::size_t kInfoSizeAt = 14;
inline constexpr std::size_t kWidthAt = 18;
inline constexpr std::size_t kHeightAt = 22;
inline constexpr std::size_t kPlanesAt = 26;
inline constexpr std::size_t kDepthAt = 28;
inline constexpr std::size_t kCompressionAt = 30;
inline constexpr std::size_t kImageSizeAt = 34;

std::uint32_t read16(const ByteString& bytes, std::size_t at);
std::uint32_t read32(const ByteString& bytes, std::size_t at);
void write16(ByteString& bytes, std::size_t at, std::uint32_t value);
void write32(ByteString& bytes, std::size_t at, std::uint32_t value);

// Bytes per pixel row, padding included.
std::uint64_t rowBytes(std::uint64_t width, int depth);

// Where a picture's pixels lie in its file image.
struct Layout {
  int width = 0;
  int height = 0;  // always positive; topDown tells the row order
  int depth = 0;   // 24 or 32
  bool topDown = false;
  std::size_t pixelOffset = 0;
  std::size_t rowBytes = 0;

  // Offset of the first byte of pixel (x, y), (0, 0) being the top-left pixel; (x, y) must lie
  // inside the picture.
  std::size_t offsetOf(int x, int y) const {
    const auto row = static_cast<std::size_t>(topDown ? y : height - 1 - y);
    return pixelOffset + row * rowBytes + static_cast<std::size_t>(x) * (depth / 8);
  }
};

// A bottom-up picture of width x height (both > 0) at 24 or 32 bits: both headers filled in and
// every pixel and padding byte zero. `imageSize` goes into the header's image-size field; 0
// leaves it out, which uncompressed pictures may. The caller keeps the size sensible.
ByteString newFile(int width, int height, int depth, std::uint32_t imageSize = 0);

// The layout of `bytes` when they are a complete, uncompressed BMP file image at 24 or 32 bits
// whose pixel rows all lie inside them; nothing for anything else. Trusts nothing in the bytes.
std::optional<Layout> readLayout(const ByteString& bytes);

}  // namespace autoplayer::bmp
