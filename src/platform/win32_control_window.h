// The auto-player's control window on Win32: its twelve controls, the auto-play timer, the F4
// hotkey route and the message loop.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/control_panel.h"
#include "platform/periodic_timer.h"
#include "platform/win32_controls.h"
#include "platform/win32_hotkeys.h"
#include "platform/win32_tick_sources.h"

namespace autoplayer::win32 {

// What the control window raises, one call per event.
class ControlWindowEvents {
 public:
  virtual ~ControlWindowEvents() = default;
  virtual void created() = 0;                // the window and its controls exist
  virtual void speedTextChanged() = 0;       // 编辑框2
  virtual void sliderPositionChanged() = 0;  // 滑块条1
  virtual void fastButtonClicked() = 0;      // 按钮3
  virtual void timerTick() = 0;              // 时钟1
  virtual void captureClicked() = 0;         // 按钮1
  virtual void analyseClicked() = 0;         // 按钮2
  virtual void testClicked() = 0;            // 按钮7
  virtual void hotkeyFeedback(std::int32_t id, std::int32_t extra) = 0;  // 标签1
};

inline constexpr wchar_t kControlWindowClass[] = L"AutoPlayerControlWindow";

struct ControlWindowOptions {
  HINSTANCE instance = nullptr;       // nullptr: this executable
  int iconResource = 0;               // 0: the system's application icon
  HotkeyRegistry* hotkeys = nullptr;  // nullptr: the process's registry
  TickSourceKind ticks = TickSourceKind::kHighResolution;
  // Whether closing the window ends the message loop; windows made by tests leave it running.
  bool quitOnDestroy = true;
};

class ControlWindow : public ControlPanel {
 public:
  explicit ControlWindow(ControlWindowOptions options = {});
  ~ControlWindow() override;
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  // Creates the window at (50, 50) with its controls in their order, makes it topmost and raises
  // events.created(). False when the window could not be made.
  bool create(ControlWindowEvents& events);
  void show(int showCommand);

  HWND hwnd() const { return hwnd_; }
  HWND controlHwnd(Control control) const;

  // Keyboard handling before dispatch: Esc closes the window like its close button, Tab moves
  // between the controls. True when the message was used up.
  bool preTranslateMessage(MSG& message);

  // ControlPanel
  std::string text(Control control) override;
  void setText(Control control, const std::string& text) override;
  int sliderPosition() override;
  void setSliderPosition(int position) override;
  bool isChecked(Control control) override;
  void setEnabled(Control control, bool enabled) override;
  bool isEnabled(Control control) override;
  std::string caption() override;
  void setCaption(const std::string& caption) override;
  int timerPeriod() override { return timer_.period(); }
  void setTimerPeriod(int milliseconds) override { timer_.setPeriod(milliseconds); }
  std::int32_t registerF4Hotkey() override;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool onCreate();
  void onActivate(WPARAM wParam);
  LRESULT onControlColourStatic(HDC dc, HWND control);
  void onDestroy();
  ChildControl* wrapper(Control control) const;

  ControlWindowOptions options_;
  ControlWindowEvents* events_ = nullptr;
  HWND hwnd_ = nullptr;
  HWND lastFocus_ = nullptr;

  CheckBox autoStop_;     // 选择框1
  Button fastButton_;     // 按钮3
  Label instructions_;    // 标签2
  Edit seconds_;          // 编辑框1
  Label units_;           // 标签4
  Trackbar slider_;       // 滑块条1
  Edit milliseconds_;     // 编辑框2
  Button testButton_;     // 按钮7
  Label hotkeyTarget_;    // 标签1
  Button analyseButton_;  // 按钮2
  Button captureButton_;  // 按钮1

  std::unique_ptr<Win32TickSource> ticks_;  // 时钟1
  PeriodicTimer timer_;
};

// Runs the thread's message loop with the window's keyboard handling until WM_QUIT.
void runMessageLoop(ControlWindow& window);

}  // namespace autoplayer::win32
