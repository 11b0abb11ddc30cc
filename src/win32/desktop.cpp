// Window lookup, window and screen snapshots, synthetic clicks and sleeping on Windows.
#include "win32/desktop.h"

#include <windows.h>

#include <cstring>

#include "platform/bmp_format.h"
#include "win32/handle.h"
#include "win32/text.h"

namespace autoplayer::win32 {
namespace {

// Copies width x height pixels from `source` into a 24-bit DIB section and returns them as a BMP
// file image; empty when any GDI step fails. Every object made here is released here, in the
// order GDI requires: the original bitmap goes back into the memory DC before the DIB section is
// deleted (a bitmap selected into a DC cannot be deleted), then the memory DC itself.
ByteString copyToBmp(HDC source, int width, int height) {
  HDC memory = CreateCompatibleDC(source);
  if (memory == nullptr) return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as the BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr || bits == nullptr) {
    if (dib != nullptr) DeleteObject(dib);
    DeleteDC(memory);
    return {};
  }

  ByteString out;
  HGDIOBJ original = SelectObject(memory, dib);
  if (original != nullptr && original != HGDI_ERROR) {
    if (BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY)) {
      // The DIB's bits may be written lazily by the graphics engine; flush before reading them.
      GdiFlush();
      DIBSECTION section{};
      const auto pixelBytes =
          static_cast<std::uint32_t>(bmp::rowBytes(static_cast<std::uint64_t>(width), 24) *
                                     static_cast<std::uint64_t>(height));
      const std::uint32_t reported = GetObjectW(dib, sizeof(section), &section) == sizeof(section)
                                         ? section.dsBmih.biSizeImage
                                         : 0;
      // The DIB's rows are laid out exactly as the file stores them.
      out = bmp::newFile(width, height, 24, reported != 0 ? reported : pixelBytes);
      std::memcpy(out.data() + bmp::kHeadersSize, bits, out.size() - bmp::kHeadersSize);
    }
    SelectObject(memory, original);
  }
  DeleteObject(dib);
  DeleteDC(memory);
  return out;
}

}  // namespace

WindowHandle Win32Desktop::findWindow(const std::string& title) {
  // FindWindowA would convert the title through the ANSI code page and run the same search; the
  // wide call keeps non-ASCII titles intact as well.
  return fromHwnd(FindWindowW(nullptr, widen(title).c_str()));
}

bool Win32Desktop::windowRect(WindowHandle window, GameRect& rect) {
  RECT r{};
  if (window == 0 || !GetWindowRect(toHwnd(window), &r)) return false;
  rect = GameRect{r.left, r.top, r.right, r.bottom};
  return true;
}

bool Win32Desktop::isMinimised(WindowHandle window) {
  return window != 0 && IsIconic(toHwnd(window));
}

ByteString Win32Desktop::snapshot(WindowHandle window) {
  if (window == 0) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0) return {};
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return {};
    ByteString out = copyToBmp(screen, width, height);
    ReleaseDC(nullptr, screen);
    return out;
  }

  const HWND hwnd = toHwnd(window);
  RECT r{};
  if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &r)) return {};
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return {};
  // The window DC covers the frame and title bar too, with (0, 0) at the outer top-left corner:
  // the same origin as GetWindowRect.
  HDC source = GetWindowDC(hwnd);
  if (source == nullptr) return {};
  ByteString out = copyToBmp(source, width, height);
  // A DC from GetWindowDC goes back with ReleaseDC on the same window, never DeleteDC.
  ReleaseDC(hwnd, source);
  return out;
}

GameRect Win32Desktop::screenRect() {
  return GameRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32Desktop::setCursorPos(int x, int y) {
  SetCursorPos(x, y);
}

void Win32Desktop::leftClick(int x, int y) {
  // Down and up each carry the point: with position-less button events the system may still
  // deliver the click where the cursor was before SetCursorPos took effect.
  SetCursorPos(x, y);
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  if (width <= 0 || height <= 0) return;
  // Absolute coordinates are 0..65535 across the primary screen and map back to the pixel
  // floor(value * size / 65536); rounding up lands exactly on (x, y).
  const auto normalise = [](int v, int size) {
    return static_cast<LONG>((static_cast<long long>(v) * 65536 + size - 1) / size);
  };
  INPUT inputs[3]{};
  const DWORD buttons[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = normalise(x, width);
    inputs[i].mi.dy = normalise(y, height);
    inputs[i].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | buttons[i];
  }
  // A click that the system refuses (a secure desktop, blocked input) is not retried: the tick
  // goes on as if it had landed.
  SendInput(3, inputs, sizeof(INPUT));
}

void Win32Desktop::sleep(int milliseconds) {
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace autoplayer::win32
