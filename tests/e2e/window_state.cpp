// Minimises or restores the top-level window with a given title, as its title bar's buttons would.
//
//   window_state minimise TITLE    exit 0 once the window is minimised
//   window_state restore TITLE     exit 0 once it is no longer minimised
//
// Exit code 1 when the window does not reach the state within 5 s, 2 when there is no such window.
// The end-to-end runs need it because on a bare X server (no window manager) an iconify request
// from xdotool reaches nobody, and Wine leaves the window as it is.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  const bool minimise = std::wcscmp(argv[1], L"minimise") == 0;
  if (!minimise && std::wcscmp(argv[1], L"restore") != 0) return 2;
  const HWND window = FindWindowW(nullptr, argv[2]);
  if (window == nullptr) return 2;
  // The window belongs to another process: post the system command its buttons send, so the
  // owner goes through its own minimise and restore handling.
  PostMessageW(window, WM_SYSCOMMAND, minimise ? SC_MINIMIZE : SC_RESTORE, 0);
  for (int waited = 0; waited < 5000; waited += 50) {
    if ((IsIconic(window) != FALSE) == minimise) return 0;
    Sleep(50);
  }
  return 1;
}
