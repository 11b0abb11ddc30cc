// Running Win32 calls in a window's coordinate space.
#pragma once

#include <windows.h>

namespace autoplayer::win32 {

// While it lives, the calling thread measures, captures and clicks the way `window` sees the
// desktop: a window that is not aware of display scaling gets scaled rectangles and points that
// match its own pictures. Nothing changes for a null window, or where the system has no per-thread
// DPI awareness (before Windows 10 1607), whose one space is shared by every window anyway.
class ScopedCoordinateSpace {
 public:
  explicit ScopedCoordinateSpace(HWND window);
  ~ScopedCoordinateSpace();
  ScopedCoordinateSpace(const ScopedCoordinateSpace&) = delete;
  ScopedCoordinateSpace& operator=(const ScopedCoordinateSpace&) = delete;

 private:
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

}  // namespace autoplayer::win32
