// A plain 32-bit pixel buffer (0x00RRGGBB per pixel, top row first) that the game draws
// into. Its memory layout is the one a top-down 32-bit Windows DIB section uses, so the
// Win32 front end blits it as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry.h"

namespace standin {

using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
  return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }

  Rgb pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Points outside the canvas are ignored.
  void setPixel(int x, int y, Rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      pixels_[static_cast<size_t>(y) * width_ + x] = colour;
    }
  }

  void fillRect(const PixelRect& rect, Rgb colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) setPixel(x, y, colour);
    }
  }

  void fill(Rgb colour) { pixels_.assign(pixels_.size(), colour); }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace standin
