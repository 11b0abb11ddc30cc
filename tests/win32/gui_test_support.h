// Helpers for tests that run real windows: message pumping, a plain recording window, a
// recording sink for a panel's events, and the control window under test.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/control_handlers.h"
#include "board/program_state.h"
#include "platform/control_panel.h"
#include "win32/desktop.h"
#include "win32/panel_window.h"

namespace autoplayer::win32::testing {

// Dispatches this thread's messages for `milliseconds`.
void pumpFor(int milliseconds);
// Dispatches messages until `done` answers true or `timeoutMs` passes; the last answer of `done`.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs);
// Dispatches what is in the queue now, without waiting.
void pumpPending();

// A key pressed and released as the user would: to the control with the keyboard focus (the
// window when none of its controls has it), through the window's keyboard handling first, then
// the characters and messages the key posted, the way the program's message loop takes them.
// `shift` holds Shift down meanwhile.
void pressKey(PanelWindow& window, UINT key, bool shift = false);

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

// Records a panel's events, and passes each on to `forward` when set; can read the window at the
// moment an event arrives.
class RecordingEvents : public PanelEvents {
 public:
  void created() override;
  void clicked(ControlId button) override;
  void textChanged(ControlId edit) override;
  void positionChanged(ControlId slider) override;
  void hotkeyFeedback(ControlId label, std::int32_t id) override;
  void timerTick() override;
  void displayChanged() override;

  int count(const std::string& entry) const;

  PanelWindow* window = nullptr;  // set it to see texts at event time in the log
  PanelEvents* forward = nullptr;
  // "created", "clicked 按钮7", "text 编辑框2 250", "position 滑块条1 37", "tick",
  // "hotkey 标签1 33001", "display changed"
  std::vector<std::string> log;
  int childrenAtCreated = -1;
  DWORD tickThread = 0;
};

int countChildren(HWND parent);

// The control window as the program makes it, from the product's table, with a hotkey counter
// of its own. Its events are recorded, and go on to the product's handlers over the real desktop
// unless the options say otherwise. A failed creation is a test failure.
struct ControlWindowUnderTest {
  struct Options {
    bool handled = true;  // false: the events are only recorded
    bool shown = false;   // without a window manager, Wine takes two seconds to destroy a shown
                          // top-level window, so only tests that need it show theirs
    TickSourceKind ticks = TickSourceKind::kHighResolution;
  };

  explicit ControlWindowUnderTest(Options options);
  ControlWindowUnderTest() : ControlWindowUnderTest(Options{}) {}
  // The window goes first, while the handlers it calls on its way out still exist.
  ~ControlWindowUnderTest() { window.reset(); }
  ControlWindowUnderTest(const ControlWindowUnderTest&) = delete;
  ControlWindowUnderTest& operator=(const ControlWindowUnderTest&) = delete;

  HWND control(ControlId c) const { return window->controlHwnd(c); }

  HotkeyRegistry hotkeys;
  RecordingEvents recorded;
  std::unique_ptr<ProgramState> state = createProgramState();
  Win32Desktop desktop;
  Platform platform = desktop.platform();
  std::unique_ptr<PanelWindow> window;
  std::unique_ptr<Planning> planning = backgroundPlanning();
  std::unique_ptr<ControlWindowHandlers> handlers;
  bool created = false;
};

}  // namespace autoplayer::win32::testing
