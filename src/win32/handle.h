// Conversions between HWND and the portable 32-bit window handle.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/desktop.h"

namespace autoplayer::win32 {

// Window handles are 32-bit values even in 64-bit processes; the upper half of an HWND is the
// sign extension of the lower, so the round trip through int32_t is exact.
inline HWND toHwnd(WindowHandle handle) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
}
inline WindowHandle fromHwnd(HWND hwnd) {
  return static_cast<WindowHandle>(reinterpret_cast<std::intptr_t>(hwnd));
}

}  // namespace autoplayer::win32
