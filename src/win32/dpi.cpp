// Scaling by DPI, and the DPI functions of Windows 10 1607 and later found at run time.
#include "win32/dpi.h"

#include <cstdint>

namespace autoplayer::win32 {

int scaleRounded(int value, int numerator, int denominator) {
  if (denominator <= 0) return value;
  // Twice the quotient, so that adding or taking away one denominator before halving rounds
  // halves away from zero in integer arithmetic; 64 bits keep the product exact.
  const std::int64_t twice = 2 * static_cast<std::int64_t>(value) * numerator;
  const std::int64_t rounded =
      (twice >= 0 ? twice + denominator : twice - denominator) / (2 * std::int64_t{denominator});
  return static_cast<int>(rounded);
}

int scaleForDpi(int value, int dpi) {
  return scaleRounded(value, dpi, kBaseDpi);
}

Place scaleForDpi(const Place& place, int dpi) {
  const int left = scaleForDpi(place.x, dpi);
  const int top = scaleForDpi(place.y, dpi);
  const int right = scaleForDpi(place.x + place.width, dpi);
  const int bottom = scaleForDpi(place.y + place.height, dpi);
  return Place{left, top, right - left, bottom - top};
}

int fontHeightForDpi(int height, int fromDpi, int toDpi) {
  return scaleRounded(height, toDpi, fromDpi);
}

namespace {

// A user32 function by name, or null where this Windows does not have it.
template <class Function>
Function* user32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // GetProcAddress answers one generic function type; going through void (*)(), which GCC takes
  // as "any function", keeps -Wcast-function-type quiet about the cast to the real one.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

}  // namespace

int screenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

int systemDpi() {
  static const auto getDpiForSystem = user32Function<decltype(GetDpiForSystem)>("GetDpiForSystem");
  if (getDpiForSystem != nullptr) {
    const UINT dpi = getDpiForSystem();
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return screenDpi();
}

int windowDpi(HWND window) {
  static const auto getDpiForWindow = user32Function<decltype(GetDpiForWindow)>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return systemDpi();
}

void adjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi =
      user32Function<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
  if (adjustForDpi != nullptr &&
      adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE)
    return;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int system = systemDpi();
  rect.left += scaleRounded(frame.left, dpi, system);
  rect.top += scaleRounded(frame.top, dpi, system);
  rect.right += scaleRounded(frame.right, dpi, system);
  rect.bottom += scaleRounded(frame.bottom, dpi, system);
}

HFONT guiFontForDpi(int dpi, bool& created) {
  created = false;
  const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW font{};
  if (GetObjectW(stock, sizeof(font), &font) != sizeof(font)) return stock;
  const int screen = screenDpi();
  const int height = fontHeightForDpi(font.lfHeight, screen, dpi);
  const int width = fontHeightForDpi(font.lfWidth, screen, dpi);
  if (height == font.lfHeight && width == font.lfWidth) return stock;
  font.lfHeight = height;
  font.lfWidth = width;
  const HFONT scaled = CreateFontIndirectW(&font);
  if (scaled == nullptr) return stock;
  created = true;
  return scaled;
}

}  // namespace autoplayer::win32
