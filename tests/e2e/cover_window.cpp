// A window for the end-to-end tests that comes up over others: topmost, at the place given, and
// every left button press on it logged, so that a test can tell whether a click reached it.
//
//   cover_window LOG X Y WIDTH HEIGHT
//
// LOG gets "shown" once the window is on the screen, then "press X Y" (client coordinates) per
// press. The window stays up until it is closed or two minutes have passed.
#include <windows.h>

#include <windowsx.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;
FILE* logFile = nullptr;

void logLine(const char* text) {
  std::fputs(text, logFile);
  std::fputc('\n', logFile);
  std::fflush(logFile);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      char line[64];
      std::snprintf(line, sizeof line, "press %d %d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      logLine(line);
      return 0;
    }
    case WM_TIMER:
      if (wParam == kLifetimeTimer) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: cover_window LOG X Y WIDTH HEIGHT\n");
    return 2;
  }
  logFile = _wfopen(argv[1], L"w");
  if (logFile == nullptr) return 2;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(200, 60, 160));
  windowClass.lpszClassName = L"AutoPlayerTestCoverWindow";
  RegisterClassExW(&windowClass);
  // A pop-up without a frame, as notifications are: its outer rectangle is the place given.
  const HWND hwnd =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                      windowClass.lpszClassName, L"cover", WS_POPUP, _wtoi(argv[2]), _wtoi(argv[3]),
                      _wtoi(argv[4]), _wtoi(argv[5]), nullptr, nullptr, instance, nullptr);
  if (hwnd == nullptr) return 1;
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd);
  logLine("shown");
  SetTimer(hwnd, kLifetimeTimer, 120000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  std::fclose(logFile);
  return 0;
}
