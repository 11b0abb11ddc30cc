// A thin layer over the Win32 child controls: one wrapper per control kind, created from a row
// of a control table, raising a callback for the notifications its parent reflects to it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/control_panel.h"

namespace autoplayer::win32 {

class ChildControl {
 public:
  ChildControl() = default;
  ChildControl(const ChildControl&) = delete;
  ChildControl& operator=(const ChildControl&) = delete;
  virtual ~ChildControl();

  HWND hwnd() const { return hwnd_; }
  std::string text() const;
  virtual void setText(const std::string& text);
  void setEnabled(bool enabled);
  bool isEnabled() const;
  // Pixels in the parent's client area; the place in the z-order, which is the tab order, stays.
  void setPlace(const Place& place);
  // The control keeps the font's handle: the font must live as long as the control uses it.
  void setFont(HFONT font);

  // Keyboard navigation. A control that takes input is a tab stop only while reachable: one the
  // user cannot see would take the focus, and the keys after it, unseen.
  void setKeyboardReachable(bool reachable);
  // The arrow keys move the focus within the focused control's group, which runs from a control
  // that starts one up to the next that does.
  void setGroupStart(bool start);

  // The control's own event: a button's click, an edit box's text change, a slider's step.
  std::function<void()> onEvent;

  // The wrapper of a control window made by this layer, or nullptr.
  static ChildControl* fromHwnd(HWND hwnd);

  // Notifications reflected by the parent (WM_COMMAND codes, WM_HSCROLL/WM_VSCROLL codes).
  virtual void onCommand(WORD) {}
  virtual void onScroll(WORD) {}

 protected:
  // Creates the window of `control` at `place` (pixels in the parent's client area) with `font`.
  bool create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id,
              const ControlSpec& control, const Place& place, HFONT font);

 private:
  HWND hwnd_ = nullptr;
  bool takesInput_ = false;
};

// The wrapper for `control`'s kind with its window made: the child `id` of `parent` at `place`,
// drawn in `font`. The controls that take input start as tab stops. Null when the window could
// not be made.
std::unique_ptr<ChildControl> createControl(HWND parent, int id, const ControlSpec& control,
                                            const Place& place, HFONT font);

// Parents call this from their window procedure for WM_COMMAND, WM_HSCROLL and WM_VSCROLL; true
// when the message came from one of our controls and was passed to it.
bool reflectToControl(UINT message, WPARAM wParam, LPARAM lParam);

class Button : public ChildControl {
 public:
  bool create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font);
  void onCommand(WORD code) override;
};

class CheckBox : public ChildControl {
 public:
  bool create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font);
  bool isChecked() const;
  void setChecked(bool checked);
};

// A label can be the feedback window of a hotkey: it turns the hotkey's feedback message into
// onFeedback(identifier); the message's lParam carries nothing.
class Label : public ChildControl {
 public:
  ~Label() override;
  bool create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font);
  std::function<void(std::int32_t id)> onFeedback;

 private:
  static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self);
};

class Edit : public ChildControl {
 public:
  ~Edit() override;
  bool create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font);
  // Raises onEvent exactly once, after the new text is in place, even when the text did not
  // change: whatever EN_CHANGE the write itself produces is swallowed.
  void setText(const std::string& text) override;
  void onCommand(WORD code) override;

 private:
  static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self);
  bool (*acceptsTyped_)(char32_t) = nullptr;
  bool writing_ = false;
};

// Raises onEvent for every scroll step the user makes (keys, clicks, each move of a drag and the
// drop), even when the position did not change; not for the end-of-scroll notification.
class Trackbar : public ChildControl {
 public:
  bool create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font);
  int position() const;
  // Shows the position limited to the range and raises nothing.
  void setPosition(int position);
  void onScroll(WORD code) override;

 private:
  int minimum_ = 0;
  int maximum_ = 0;
  bool writing_ = false;
};

}  // namespace autoplayer::win32
