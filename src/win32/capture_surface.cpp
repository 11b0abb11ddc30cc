// Copying screen and window pixels into a kept DIB section, and out as a BMP file image.
#include "win32/capture_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/bmp_format.h"

namespace autoplayer::win32 {
namespace {

// Under Wine, one copy of a whole 800 x 600 window takes about 12 ms, while the same pixels in
// bands of 150 rows take about 5.5 ms together (measured on the X server the tests use); the
// pixels are the same either way, and on Windows the few extra calls cost nothing to speak of.
constexpr int kBandRows = 150;

bool copyInBands(HDC target, HDC source, const SourceArea& area) {
  for (int top = 0; top < area.height; top += kBandRows) {
    const int rows = std::min(kBandRows, area.height - top);
    if (!BitBlt(target, 0, top, area.width, rows, source, area.left, area.top + top, SRCCOPY))
      return false;
  }
  return true;
}

}  // namespace

CaptureSurface::~CaptureSurface() {
  release();
}

void CaptureSurface::release() {
  // The original bitmap goes back into the memory DC before the DIB section is deleted (a bitmap
  // selected into a DC cannot be deleted), then the memory DC itself goes.
  if (memory_ != nullptr && original_ != nullptr) SelectObject(memory_, original_);
  if (dib_ != nullptr) DeleteObject(dib_);
  if (memory_ != nullptr) DeleteDC(memory_);
  memory_ = nullptr;
  dib_ = nullptr;
  original_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool CaptureSurface::holds(int width, int height) {
  if (dib_ != nullptr && width <= width_ && height <= height_) return true;
  // Grown to the largest area asked for so far, so that a run's looks of various sizes share it.
  const int newWidth = std::max(width, width_);
  const int newHeight = std::max(height, height_);
  release();
  memory_ = CreateCompatibleDC(nullptr);
  if (memory_ == nullptr) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = newWidth;
  info.bmiHeader.biHeight = newHeight;  // bottom-up, as the BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dib_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib_ == nullptr || bits == nullptr) {
    release();
    return false;
  }
  original_ = SelectObject(memory_, dib_);
  if (original_ == nullptr || original_ == HGDI_ERROR) {
    original_ = nullptr;
    release();
    return false;
  }
  bits_ = static_cast<const unsigned char*>(bits);
  width_ = newWidth;
  height_ = newHeight;
  return true;
}

ByteString CaptureSurface::copy(HDC source, const SourceArea& area) {
  if (area.width <= 0 || area.height <= 0 || !holds(area.width, area.height)) return {};
  if (!copyInBands(memory_, source, area)) return {};
  // The DIB's bits may be written lazily by the graphics engine; flush before reading them.
  GdiFlush();
  // The area sits at the surface's top-left; bottom-up, its rows are the surface's last ones.
  // Only the area's own pixels are copied: the rest of a surface row holds older captures, and a
  // file's row padding is zero.
  const auto stride =
      static_cast<std::size_t>(bmp::rowBytes(static_cast<std::uint64_t>(width_), 24));
  const auto rowBytes =
      static_cast<std::size_t>(bmp::rowBytes(static_cast<std::uint64_t>(area.width), 24));
  const auto pixelBytes = static_cast<std::size_t>(area.width) * 3;
  ByteString out =
      bmp::newFile(area.width, area.height, 24, static_cast<std::uint32_t>(rowBytes * area.height));
  const unsigned char* from = bits_ + stride * static_cast<std::size_t>(height_ - area.height);
  auto* to = reinterpret_cast<unsigned char*>(out.data()) + bmp::kHeadersSize;
  for (int row = 0; row < area.height; ++row, from += stride, to += rowBytes)
    std::memcpy(to, from, pixelBytes);
  return out;
}

}  // namespace autoplayer::win32
