// Holds hotkeys in a process of its own, as another program would, for the GUI test scripts:
//
//   hotkey_holder [SECONDS [KEY...]]
//
// KEY is F1 to F12; without any, F4 and the keys the auto-player turns to when F4 is taken (F6,
// F7, F8), so that it finds no key free. Prints "holding" once it holds them all, or "refused"
// and the key, and then the name of every key pressed ("F4"); ends when closed or after SECONDS
// (default 120).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/function_key.h"

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;

using HeldKeys = std::vector<autoplayer::FunctionKey>;  // by hotkey identifier - 1

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(
          hwnd, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_HOTKEY: {
      const auto* held = reinterpret_cast<const HeldKeys*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
      if (wParam >= 1 && wParam <= held->size()) say((*held)[wParam - 1].name());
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

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
  HeldKeys held;
  for (int i = 2; i < argc; ++i) {
    const std::optional<autoplayer::FunctionKey> key = autoplayer::parseFunctionKey(argv[i]);
    if (!key) {
      say(std::string("not a key: ") + argv[i]);
      return 2;
    }
    held.push_back(*key);
  }
  if (held.empty()) held = autoplayer::startKeyCandidates(autoplayer::kF4);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"AutoPlayerTestHotkeyHolder";
  RegisterClassExW(&windowClass);
  const HWND hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"hotkey holder", WS_OVERLAPPED,
                                    0, 0, 10, 10, nullptr, nullptr, windowClass.hInstance, &held);
  if (hwnd == nullptr) return 1;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (!RegisterHotKey(hwnd, static_cast<int>(i + 1), 0, held[i].virtualKey())) {
      say("refused " + held[i].name());
      return 1;
    }
  }
  say("holding");
  SetTimer(hwnd, kLifetimeTimer, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
