// Writing BMP headers, and reading them from bytes that may be anything.
#include "platform/bmp_format.h"

#include <limits>

namespace autoplayer::bmp {
namespace {

constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

bool supportedDepth(int depth) {
  return depth == 24 || depth == 32;
}

// Information header sizes that all begin with the 40-byte layout (plain, V2, V3, V4, V5); with
// no compression their extra fields (masks, colour space) do not change the pixels.
bool knownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

}  // namespace

std::uint32_t read16(const ByteString& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t read32(const ByteString& bytes, std::size_t at) {
  return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

void write16(ByteString& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void write32(ByteString& bytes, std::size_t at, std::uint32_t value) {
  write16(bytes, at, value & 0xFFFFu);
  write16(bytes, at + 2, value >> 16);
}

std::uint64_t rowBytes(std::uint64_t width, int depth) {
  return (width * static_cast<std::uint64_t>(depth) + 31) / 32 * 4;
}

ByteString newFile(int width, int height, int depth, std::uint32_t imageSize) {
  const std::uint64_t pixelBytes =
      rowBytes(static_cast<std::uint64_t>(width), depth) * static_cast<std::uint64_t>(height);
  ByteString file(kHeadersSize + static_cast<std::size_t>(pixelBytes), 0);
  file[0] = 'B';
  file[1] = 'M';
  write32(file, kFileSizeAt, static_cast<std::uint32_t>(file.size()));
  write32(file, kPixelOffsetAt, static_cast<std::uint32_t>(kHeadersSize));
  write32(file, kInfoSizeAt, static_cast<std::uint32_t>(kInfoHeaderSize));
  write32(file, kWidthAt, static_cast<std::uint32_t>(width));
  write32(file, kHeightAt, static_cast<std::uint32_t>(height));  // positive: bottom row first
  write16(file, kPlanesAt, 1);
  write16(file, kDepthAt, static_cast<std::uint32_t>(depth));
  // Compression, resolutions and colour counts stay 0.
  write32(file, kImageSizeAt, imageSize);
  return file;
}

std::optional<Layout> readLayout(const ByteString& bytes) {
  if (bytes.size() < kHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;

  const std::uint32_t infoSize = read32(bytes, kInfoSizeAt);
  if (!knownInfoHeaderSize(infoSize) || bytes.size() - kFileHeaderSize < infoSize)
    return std::nullopt;

  const auto width = static_cast<std::int32_t>(read32(bytes, kWidthAt));
  const auto rawHeight = static_cast<std::int32_t>(read32(bytes, kHeightAt));
  const std::uint32_t planes = read16(bytes, kPlanesAt);
  const auto depth = static_cast<int>(read16(bytes, kDepthAt));
  const std::uint32_t compression = read32(bytes, kCompressionAt);
  const std::uint32_t pixelOffset = read32(bytes, kPixelOffsetAt);

  if (width <= 0 || rawHeight == 0 || rawHeight == std::numeric_limits<std::int32_t>::min() ||
      planes != 1 || !supportedDepth(depth) || compression != kUncompressed)
    return std::nullopt;
  // The pixel rows follow the headers (and any colour table) and must all lie inside the bytes.
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > bytes.size()) return std::nullopt;
  // A negative height is the documented top-down layout: same pixels, rows stored top first.
  const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  const std::uint64_t rowSize = rowBytes(static_cast<std::uint64_t>(width), depth);
  const std::uint64_t available = bytes.size() - pixelOffset;
  // Division instead of rowSize * height, which could overflow.
  if (rowSize > available / static_cast<std::uint64_t>(height)) return std::nullopt;

  Layout layout;
  layout.width = width;
  layout.height = height;
  layout.depth = depth;
  layout.topDown = rawHeight < 0;
  layout.pixelOffset = pixelOffset;
  layout.rowBytes = static_cast<std::size_t>(rowSize);
  return layout;
}

}  // namespace autoplayer::bmp
