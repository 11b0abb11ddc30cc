// Holds the F4 hotkey in a process of its own, as another program would, for the GUI test
// scripts. Prints "holding" or "refused" at start and "F4" for every press it receives; ends when
// closed or after the given number of seconds (default 120).
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
      say("F4");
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

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"AutoPlayerTestHotkeyHolder";
  RegisterClassExW(&windowClass);
  const HWND hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"F4 holder", WS_OVERLAPPED, 0, 0,
                                    10, 10, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (hwnd == nullptr) return 1;
  if (!RegisterHotKey(hwnd, 1, 0, VK_F4)) {
    say("refused");
    return 1;
  }
  say("holding");
  SetTimer(hwnd, kLifetimeTimer, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
