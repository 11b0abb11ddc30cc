// A window for the GUI and end-to-end test scripts. Without LOG: a plain top-level window titled
// "Vellomark" (or the title given), a stand-in game window. With LOG: a frameless pop-up that
// stays on top of other windows, as notifications do, and logs "shown" once it is on the screen
// and "press X Y" (client coordinates) for every left button press, so that a test can tell
// whether a click reached it. Either stays up until it is closed or two minutes have passed.
//
//   game_window [TITLE [X Y WIDTH HEIGHT [LOG]]]
#include <windows.h>

#include <shellapi.h>
#include <windowsx.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;
FILE* pressLog = nullptr;

void logLine(const char* text) {
  std::fputs(text, pressLog);
  std::fputc('\n', pressLog);
  std::fflush(pressLog);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (pressLog != nullptr) {
        char line[64];
        std::snprintf(line, sizeof line, "press %d %d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        logLine(line);
      }
      return 0;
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::wstring title = argc > 1 ? argv[1] : L"Vellomark";
  int place[4] = {400, 300, 800, 600};
  for (int i = 0; i < 4 && i + 2 < argc; ++i) place[i] = _wtoi(argv[i + 2]);
  if (argc > 6) {
    pressLog = _wfopen(argv[6], L"w");
    if (pressLog == nullptr) return 2;
  }

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(30, 90, 60));
  windowClass.lpszClassName = L"AutoPlayerTestGameWindow";
  RegisterClassExW(&windowClass);
  const bool popUp = pressLog != nullptr;
  const HWND hwnd = CreateWindowExW(
      popUp ? WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE : 0, windowClass.lpszClassName,
      title.c_str(), popUp ? WS_POPUP : WS_OVERLAPPEDWINDOW | WS_VISIBLE, place[0], place[1],
      place[2], place[3], nullptr, nullptr, instance, nullptr);
  if (hwnd == nullptr) return 1;
  if (popUp) {
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    logLine("shown");
  }
  SetTimer(hwnd, kLifetimeTimer, 120000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (pressLog != nullptr) std::fclose(pressLog);
  return 0;
}
