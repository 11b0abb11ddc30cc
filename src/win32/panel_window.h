// A window of controls built from a control table, on Win32: a fixed-size, always-on-top window
// with a minimise button that closes on Esc, its controls in table order (ids derived from their
// rows), a periodic timer, hotkeys routed to a label, and the message loop. It knows nothing of
// what the controls mean: the layout comes from the application, and the events go to it.
// The layout is given for 96 DPI; at another DPI the window scales its client area, its controls
// and their font, and it follows changes of its DPI.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/control_panel.h"
#include "platform/periodic_timer.h"
#include "win32/controls.h"
#include "win32/hotkeys.h"
#include "win32/tick_sources.h"

namespace autoplayer::win32 {

inline constexpr wchar_t kPanelWindowClass[] = L"AutoPlayerControlWindow";

struct PanelWindowOptions {
  HINSTANCE instance = nullptr;       // nullptr: this executable
  int iconResource = 0;               // 0: the system's application icon
  HotkeyRegistry* hotkeys = nullptr;  // nullptr: the process's registry
  TickSourceKind ticks = TickSourceKind::kHighResolution;
  // Whether closing the window ends the message loop; windows made by tests leave it running.
  bool quitOnDestroy = true;
};

class PanelWindow : public ControlPanel {
 public:
  explicit PanelWindow(const PanelLayout& layout, PanelWindowOptions options = {});
  ~PanelWindow() override;
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  // Creates the window at its place with its controls in table order, sized for its DPI, makes it
  // topmost and raises events.created(). False when the window could not be made.
  bool create(PanelEvents& events);
  void show(int showCommand);

  HWND hwnd() const { return hwnd_; }
  HWND controlHwnd(ControlId control) const;

  // Keyboard handling before dispatch: Esc closes the window like its close button, Tab and the
  // arrow keys move between the controls the user can see. True when the message was used up.
  bool preTranslateMessage(MSG& message);

  // ControlPanel
  std::string text(ControlId control) override;
  void setText(ControlId control, const std::string& text) override;
  int sliderPosition(ControlId slider) override;
  void setSliderPosition(ControlId slider, int position) override;
  bool isChecked(ControlId checkBox) override;
  void setEnabled(ControlId control, bool enabled) override;
  bool isEnabled(ControlId control) override;
  std::string caption() override;
  void setCaption(const std::string& caption) override;
  int timerPeriod() override { return timer_.period(); }
  bool setTimerPeriod(int milliseconds) override { return timer_.setPeriod(milliseconds); }
  std::int32_t registerHotkey(unsigned virtualKey, ControlId feedbackLabel) override;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool onCreate();
  SIZE outerSizeForDpi(int dpi) const;
  void onDpiChanged(int dpi, const RECT* suggested);
  void updateKeyboardReach();
  void onActivate(WPARAM wParam);
  LRESULT onControlColourStatic(HDC dc, HWND control);
  void onDestroy();
  template <class Wrapper>
  Wrapper* wrapper(ControlId control) const;

  PanelLayout layout_;
  PanelWindowOptions options_;
  PanelEvents* events_ = nullptr;
  HWND hwnd_ = nullptr;
  HWND lastFocus_ = nullptr;
  HFONT font_ = nullptr;      // the controls' font
  bool fontCreated_ = false;  // false: the stock object, which is never deleted
  std::vector<std::unique_ptr<ChildControl>> controls_;  // one per table row, in its order

  std::unique_ptr<Win32TickSource> ticks_;
  PeriodicTimer timer_;
};

// Runs the thread's message loop with the window's keyboard handling until WM_QUIT.
void runMessageLoop(PanelWindow& window);

}  // namespace autoplayer::win32
