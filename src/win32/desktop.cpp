// Window lookup, window and screen snapshots, synthetic clicks and sleeping on Windows.
#include "win32/desktop.h"

#include <windows.h>

#include <vector>

#include "platform/screen_geometry.h"
#include "win32/coordinate_space.h"
#include "win32/handle.h"
#include "win32/text.h"

namespace autoplayer::win32 {
namespace {

// The mandatory integrity level of a process (low, medium, high, system); nothing when it cannot
// be read.
IntegrityLevel integrityLevel(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  IntegrityLevel level;
  DWORD size = 0;
  GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size != 0 && GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
    const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
    level = *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1u);
  }
  CloseHandle(token);
  return level;
}

}  // namespace

WindowHandle Win32Desktop::findWindow(const std::string& title) {
  // FindWindowA would convert the title through the ANSI code page and run the same search; the
  // wide call keeps non-ASCII titles intact as well.
  return fromHwnd(FindWindowW(nullptr, widen(title).c_str()));
}

bool Win32Desktop::windowRect(WindowHandle window, GameRect& rect) {
  RECT r{};
  if (window == 0) return false;
  const ScopedCoordinateSpace space(toHwnd(window));
  if (!GetWindowRect(toHwnd(window), &r)) return false;
  rect = GameRect{r.left, r.top, r.right, r.bottom};
  return true;
}

bool Win32Desktop::isMinimised(WindowHandle window) {
  return window != 0 && IsIconic(toHwnd(window));
}

bool Win32Desktop::runsElevated(WindowHandle window) {
  DWORD processId = 0;
  if (window == 0 || GetWindowThreadProcessId(toHwnd(window), &processId) == 0) return false;
  // Limited query rights are granted across integrity levels; a process that refuses even those
  // is one we cannot judge, and the run goes ahead as it always did.
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  const IntegrityLevel theirs = integrityLevel(process);
  CloseHandle(process);
  return ownIntegrityLevel_.isBelow(theirs, [] { return integrityLevel(GetCurrentProcess()); });
}

ByteString Win32Desktop::snapshot(WindowHandle window) {
  if (window == 0) {
    const ScreenRect screen = screenRect();
    return snapshotArea(0, 0, 0, screen.right, screen.bottom);
  }
  // Rectangle and pixels both in the window's own space: for a window unaware of display
  // scaling, the scaled size its picture has.
  const ScopedCoordinateSpace space(toHwnd(window));
  RECT r{};
  if (!GetWindowRect(toHwnd(window), &r)) return {};
  return snapshotArea(window, 0, 0, r.right - r.left, r.bottom - r.top);
}

ByteString Win32Desktop::snapshotArea(WindowHandle window, int left, int top, int width,
                                      int height) {
  if (width <= 0 || height <= 0) return {};
  if (window == 0) {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return {};
    ByteString out = surface_.copy(screen, {left, top, width, height});
    ReleaseDC(nullptr, screen);
    return out;
  }
  const HWND hwnd = toHwnd(window);
  const ScopedCoordinateSpace space(hwnd);
  if (!IsWindow(hwnd)) return {};
  // The window DC covers the frame and title bar too, with (0, 0) at the outer top-left corner:
  // the same origin as GetWindowRect.
  HDC source = GetWindowDC(hwnd);
  if (source == nullptr) return {};
  ByteString out = surface_.copy(source, {left, top, width, height});
  // A DC from GetWindowDC goes back with ReleaseDC on the same window, never DeleteDC.
  ReleaseDC(hwnd, source);
  return out;
}

WindowHandle Win32Desktop::windowAt(CoordinateSpace space, int x, int y) {
  const ScopedCoordinateSpace scope(toHwnd(space));
  const HWND under = WindowFromPoint(POINT{x, y});
  return under != nullptr ? fromHwnd(GetAncestor(under, GA_ROOT)) : 0;
}

std::vector<Desktop::ShownWindow> Win32Desktop::shownWindows(CoordinateSpace space) {
  const ScopedCoordinateSpace scope(toHwnd(space));
  std::vector<ShownWindow> shown;
  // EnumWindows goes through the top-level windows in their z-order, topmost first.
  EnumWindows(
      [](HWND hwnd, LPARAM list) -> BOOL {
        RECT r{};
        if (IsWindowVisible(hwnd) && !IsIconic(hwnd) && GetWindowRect(hwnd, &r))
          reinterpret_cast<std::vector<ShownWindow>*>(list)->push_back(
              ShownWindow{fromHwnd(hwnd), ScreenRect{r.left, r.top, r.right, r.bottom}});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&shown));
  return shown;
}

bool Win32Desktop::isOwnWindow(WindowHandle window) {
  DWORD processId = 0;
  return window != 0 && GetWindowThreadProcessId(toHwnd(window), &processId) != 0 &&
         processId == GetCurrentProcessId();
}

ScreenRect Win32Desktop::screenRect() {
  return ScreenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

ScreenRect Win32Desktop::virtualScreenRect(CoordinateSpace space) {
  const ScopedCoordinateSpace scope(toHwnd(space));
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return ScreenRect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool Win32Desktop::leftClick(CoordinateSpace space, const ScreenRect& desk, int x, int y) {
  // Across every monitor, so that a game on any of them is clicked where it is. The point is
  // checked before the cursor goes there: a click that is not sent leaves the cursor alone.
  const int width = desk.right - desk.left;
  const int height = desk.bottom - desk.top;
  if (width <= 0 || height <= 0 || !contains(desk, x, y)) return false;
  const ScopedCoordinateSpace scope(toHwnd(space));
  SetCursorPos(x, y);
  // Down and up each carry the point: with position-less button events the system may still
  // deliver the click where the cursor was before SetCursorPos took effect.
  INPUT inputs[3]{};
  const DWORD buttons[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = absoluteMouseCoordinate(x, desk.left, width);
    inputs[i].mi.dy = absoluteMouseCoordinate(y, desk.top, height);
    inputs[i].mi.dwFlags =
        MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | MOUSEEVENTF_MOVE | buttons[i];
  }
  // SendInput answers how many of the events it inserted: fewer means the input was blocked
  // (another desktop in front, or a process that keeps input to itself), and the click, or part
  // of it, never reached the game.
  return SendInput(3, inputs, sizeof(INPUT)) == 3;
}

std::optional<ScreenPoint> Win32Desktop::cursorPosition(CoordinateSpace space) {
  // In the space the clicks are placed in, so that a click's point reads back as itself.
  const ScopedCoordinateSpace scope(toHwnd(space));
  POINT p{};
  // Fails while another desktop has the input (a secure desktop in front).
  if (!GetCursorPos(&p)) return std::nullopt;
  return ScreenPoint{p.x, p.y};
}

void Win32Desktop::sleep(int milliseconds) {
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace autoplayer::win32
