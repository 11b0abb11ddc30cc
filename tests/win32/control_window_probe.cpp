// Reads and drives the running auto-player's control window from another process, for the GUI
// test scripts. Controls are named as in the control table (编辑框2, 滑块条1, ...).
//
//   control_window_probe wait-window MS        exit 0 once the window is shown
//   control_window_probe text NAME             prints the control's text (UTF-8)
//   control_window_probe caption               prints the window caption (UTF-8)
//   control_window_probe wait-caption KIND MS  KIND: initial, started, stopped, hotkey-taken,
//                                              covered-not-started, covered-stopped,
//                                              mouse-moved
//   control_window_probe position NAME         prints a slider's position
//   control_window_probe enabled NAME          prints 1 or 0
//   control_window_probe centre NAME           prints the control's centre in screen pixels
//   control_window_probe set-text NAME TEXT    WM_SETTEXT, as a paste or a script would
//   control_window_probe close                 WM_CLOSE
//
// The waits exit with kTimedOut when their time runs out, and every command exits with
// kNoWindow when there is no control window and 2 on a bad command, so that a script can tell
// "it did not happen" from "there was nothing to look at" and from "the probe did not run" (any
// other code: Wine could not start it, say).
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/captions.h"
#include "app/control_table.h"
#include "win32/panel_window.h"
#include "win32/text.h"

namespace {

using autoplayer::win32::narrow;
using autoplayer::win32::widen;

HWND controlWindow() {
  return FindWindowW(autoplayer::win32::kPanelWindowClass, nullptr);
}

// The child made from the table row with this name: children are in creation order.
HWND child(HWND window, const std::string& name) {
  std::size_t row = 0;
  while (row < std::size(autoplayer::kControlTable) && autoplayer::kControlTable[row].name != name)
    ++row;
  std::size_t index = 0;
  for (HWND c = GetWindow(window, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT), ++index)
    if (index == row) return c;
  return nullptr;
}

std::string textOf(HWND hwnd) {
  // WM_GETTEXT crosses processes; GetWindowText would not read another process's controls.
  const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  return narrow(buffer.data(), static_cast<int>(copied));
}

// Raw UTF-8 bytes, whatever the console code page.
void print(const std::string& line, DWORD stream = STD_OUTPUT_HANDLE) {
  const std::string out = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(stream), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

const char* captionOf(const std::string& kind) {
  if (kind == "initial") return autoplayer::kInitialCaption;
  if (kind == "started") return autoplayer::kStartedCaption;
  if (kind == "stopped") return autoplayer::kStoppedCaption;
  if (kind == "hotkey-taken") return autoplayer::kHotkeyTakenCaption;
  if (kind == "covered-not-started") return autoplayer::kCoveredNotStartedCaption;
  if (kind == "covered-stopped") return autoplayer::kCoveredStoppedCaption;
  if (kind == "mouse-moved") return autoplayer::kMouseMovedStoppedCaption;
  return nullptr;
}

constexpr int kTimedOut = 3;
constexpr int kNoWindow = 4;

int fail(const char* message) {
  std::fprintf(stderr, "control_window_probe: %s\n", message);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** wideArgv) {
  // UTF-8 arguments, as the control names and texts are written.
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(narrow(wideArgv[i]));
  if (argc < 2) return fail("no command");
  const std::string& command = args[1];

  if (command == "wait-window") {
    const DWORD timeout = argc > 2 ? static_cast<DWORD>(std::atoi(args[2].c_str())) : 10000;
    const ULONGLONG end = GetTickCount64() + timeout;
    do {
      const HWND w = controlWindow();
      if (w != nullptr && IsWindowVisible(w)) return 0;
      Sleep(50);
    } while (GetTickCount64() < end);
    return kTimedOut;
  }

  const HWND window = controlWindow();
  if (window == nullptr) {
    std::fprintf(stderr, "control_window_probe: no control window\n");
    return kNoWindow;
  }

  if (command == "caption") {
    print(textOf(window));
    return 0;
  }
  if (command == "wait-caption" && argc > 3) {
    const char* expected = captionOf(args[2]);
    if (expected == nullptr) return fail("unknown caption kind");
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::atoi(args[3].c_str()));
    std::string caption;
    do {
      caption = textOf(window);
      if (caption == expected) return 0;
      Sleep(50);
    } while (GetTickCount64() < end);
    print("control_window_probe: the caption is still \"" + caption + "\"", STD_ERROR_HANDLE);
    return kTimedOut;
  }
  if (command == "close") {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
  }

  if (argc < 3) return fail("no control name");
  const HWND control = child(window, args[2]);
  if (control == nullptr) return fail("unknown control");
  if (command == "position") {
    print(std::to_string(SendMessageW(control, TBM_GETPOS, 0, 0)));
    return 0;
  }
  if (command == "text") {
    print(textOf(control));
    return 0;
  }
  if (command == "enabled") {
    print(IsWindowEnabled(control) ? "1" : "0");
    return 0;
  }
  if (command == "centre") {
    RECT r{};
    GetWindowRect(control, &r);
    print(std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2));
    return 0;
  }
  if (command == "set-text" && argc > 3) {
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(widen(args[3]).c_str()));
    return 0;
  }
  return fail("unknown command");
}
