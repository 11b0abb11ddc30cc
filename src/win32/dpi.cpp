// Scaling by DPI, and the DPI functions of Windows 10 1607 and later found at run time.
#include "win32/dpi.h"

#include "win32/user32_functions.h"

namespace autoplayer::win32 {

// Finds DPI values through a chain of fallbacks: the window's, then the system's, then the
// screen's, then kBaseDpi. The window frame and GUI font are scaled from these values. Functions
// looked up at run time stay in static locals, so each lookup happens once.
int screenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

int systemDpi() {
  static const auto getDpiForSystem =
      optionalUser32Function<decltype(GetDpiForSystem)>("GetDpiForSystem");
  if (getDpiForSystem != nullptr) {
    const UINT dpi = getDpiForSystem();
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return screenDpi();
}

int windowDpi(HWND window) {
  static const auto getDpiForWindow =
      optionalUser32Function<decltype(GetDpiForWindow)>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    // GetDpiForWindow answers 0 for an invalid window, which then gets the system's DPI.
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return systemDpi();
}

void adjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi =
      optionalUser32Function<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
  if (adjustForDpi != nullptr &&
      adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE)
    return;
  // Adjusting an empty rectangle yields the frame's edges alone, so the client area is not scaled
  // with them. With a system DPI of 96 and dpi 144, a frame top of -30 moves rect.top by -45.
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
  // An unchanged size keeps the stock object, and created stays false because the caller must not
  // delete it.
  if (height == font.lfHeight && width == font.lfWidth) return stock;
  font.lfHeight = height;
  font.lfWidth = width;
  const HFONT scaled = CreateFontIndirectW(&font);
  if (scaled == nullptr) return stock;
  // Set only once the copy exists, since it hands the caller ownership of the font.
  created = true;
  return scaled;
}

}  // namespace autoplayer::win32
