// Helpers for tests that run real windows: message pumping, a plain recording window, a
// recording sink for the control window's events, and a control window run by the handlers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/control_handlers.h"
#include "board/program_state.h"
#include "platform/win32_control_window.h"
#include "platform/win32_desktop.h"
#include "platform/win32_handler_events.h"

namespace autoplayer::win32::testing {

// Dispatches this thread's messages for `milliseconds`.
void pumpFor(int milliseconds);
// Dispatches messages until `done` answers true or `timeoutMs` passes; the last answer of `done`.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs);
// Dispatches what is in the queue now, without waiting.
void pumpPending();

std::string windowText(HWND hwnd);
std::string className(HWND hwnd);
// The window's rectangle in its parent's client coordinates (screen coordinates for top-level).
RECT rectInParent(HWND hwnd);

// A plain top-level window that records what reaches it.
class RecordingWindow {
 public:
  struct Options {
    std::wstring title = L"recording window";
    int x = 700;
    int y = 100;
    int width = 300;
    int height = 200;
    COLORREF fill = RGB(40, 160, 90);
    bool topmost = true;
    bool visible = true;
  };
  explicit RecordingWindow(const Options& options);
  RecordingWindow() : RecordingWindow(Options{}) {}
  ~RecordingWindow();
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The client area's top-left corner in screen coordinates.
  POINT clientOrigin() const;

  // Paints a w x h block of `colour` at client (x, y) on top of the fill, from the next paint on.
  void addBlock(int x, int y, int w, int h, COLORREF colour);

  struct Event {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Event> events;  // every message of interest, in arrival order
  // Messages recorded: WM_HOTKEY, WM_LBUTTONDOWN, WM_LBUTTONUP, kHotkeyFeedbackMessage.
  std::vector<Event> eventsOf(UINT message) const;
  // Shared log, so that several windows can show the order between them.
  std::vector<std::string>* log = nullptr;
  std::string name = "window";

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  struct Block {
    RECT rect;
    COLORREF colour;
  };
  HWND hwnd_ = nullptr;
  COLORREF fill_;
  std::vector<Block> blocks_;
};

// Records the control window's events; can read the window at the moment an event arrives.
class RecordingEvents : public ControlWindowEvents {
 public:
  void created() override;
  void speedTextChanged() override;
  void sliderPositionChanged() override;
  void fastButtonClicked() override { log.push_back("fast"); }
  void timerTick() override;
  void captureClicked() override { log.push_back("capture"); }
  void analyseClicked() override { log.push_back("analyse"); }
  void testClicked() override { log.push_back("test"); }
  void hotkeyFeedback(std::int32_t id, std::int32_t extra) override;

  int count(const std::string& entry) const;

  ControlWindow* window = nullptr;  // set it to see texts at event time in the log
  std::vector<std::string> log;     // "speed 250", "slider 37", "tick", "hotkey 33001 0", ...
  int childrenAtCreated = -1;
  DWORD tickThread = 0;
};

int countChildren(HWND parent);

// A control window driven by the product's handlers over the real desktop, with its own hotkey
// counter. A failed creation is a test failure; `created` lets a test stop there.
struct HandledWindow {
  HotkeyRegistry hotkeys;
  std::unique_ptr<ProgramState> state = createProgramState();
  Win32Desktop desktop;
  Platform platform = desktop.platform();
  std::unique_ptr<ControlWindow> window;
  std::unique_ptr<ControlWindowHandlers> handlers;
  std::unique_ptr<HandlerEvents> events;
  bool created = false;

  explicit HandledWindow(bool shown = false);
  // The window goes first, while the handlers it calls on its way out still exist.
  ~HandledWindow() { window.reset(); }
  HandledWindow(const HandledWindow&) = delete;
  HandledWindow& operator=(const HandledWindow&) = delete;
  HWND control(Control c) const { return window->controlHwnd(c); }
};

}  // namespace autoplayer::win32::testing
