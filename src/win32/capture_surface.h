// The memory device context and DIB section that captures are copied into, made once and kept:
// under Wine making them costs more than copying a cell or two, and a checked run captures a
// pair of cells several times a second.
#pragma once

#include <windows.h>

#include "platform/byte_string.h"

namespace autoplayer::win32 {

// An area of a source DC whose top-left corner is at (left, top).
struct SourceArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class CaptureSurface {
 public:
  CaptureSurface() = default;
  ~CaptureSurface();
  CaptureSurface(const CaptureSurface&) = delete;
  CaptureSurface& operator=(const CaptureSurface&) = delete;

  // The area of `source` as a 24-bit BMP file image; empty when a GDI step fails.
  ByteString copy(HDC source, const SourceArea& area);

 private:
  // Makes the surface at least width x height; false when GDI refuses.
  bool holds(int width, int height);
  void release();

  HDC memory_ = nullptr;
  HBITMAP dib_ = nullptr;
  HGDIOBJ original_ = nullptr;  // the memory DC's own bitmap, selected back before release
  const unsigned char* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace autoplayer::win32
