// A thin layer over the Win32 child controls: one wrapper per kind, created from an options struct
// whose fields all have defaults, raising typed callbacks for the notifications its parent
// reflects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace autoplayer::win32 {

// Position and size inside the parent's client area, in pixels.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlOptions {
  HWND parent = nullptr;
  int id = 0;
  Place place;
  std::string text;  // UTF-8
  bool visible = true;
  bool enabled = true;
  bool tabStop = false;
  HFONT font = nullptr;  // nullptr: the system's default GUI font
};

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

  // The wrapper of a control window made by this layer, or nullptr.
  static ChildControl* fromHwnd(HWND hwnd);

  // Notifications reflected by the parent (WM_COMMAND codes, WM_HSCROLL/WM_VSCROLL codes).
  virtual void onCommand(WORD) {}
  virtual void onScroll(WORD) {}

 protected:
  bool create(const wchar_t* className, DWORD style, DWORD exStyle, const ControlOptions& options);

 private:
  HWND hwnd_ = nullptr;
};

// Parents call this from their window procedure for WM_COMMAND, WM_HSCROLL and WM_VSCROLL; true
// when the message came from one of our controls and was passed to it.
bool reflectToControl(UINT message, WPARAM wParam, LPARAM lParam);

struct ButtonOptions : ControlOptions {
  ButtonOptions() { tabStop = true; }
};

class Button : public ChildControl {
 public:
  bool create(const ButtonOptions& options);
  std::function<void()> onClicked;
  void onCommand(WORD code) override;
};

struct CheckBoxOptions : ControlOptions {
  CheckBoxOptions() { tabStop = true; }
  bool checked = false;
};

// Text to the right of the box; the box checks and unchecks itself when clicked.
class CheckBox : public ChildControl {
 public:
  bool create(const CheckBoxOptions& options);
  bool isChecked() const;
  void setChecked(bool checked);
};

struct LabelOptions : ControlOptions {
  bool border = false;  // a single-line border
};

// Left-aligned, word-wrapped static text. A label can be the feedback window of a hotkey: it turns
// the hotkey's feedback message into onFeedback(identifier, extra).
class Label : public ChildControl {
 public:
  ~Label() override;
  bool create(const LabelOptions& options);
  std::function<void(std::int32_t id, std::int32_t extra)> onFeedback;

 private:
  static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self);
};

struct EditOptions : ControlOptions {
  EditOptions() { tabStop = true; }
  bool readOnly = false;
  int maxLength = 0;  // 0: the system's limit
  // Typed characters (WM_CHAR, WM_IME_CHAR) this answers false for are discarded; pasted text is
  // not filtered. Empty: everything is accepted.
  std::function<bool(char32_t)> acceptsTyped;
};

// A single-line, left-aligned edit box with a sunken border.
class Edit : public ChildControl {
 public:
  ~Edit() override;
  bool create(const EditOptions& options);
  // Fires onTextChanged exactly once, after the new text is in place, even when the text did not
  // change: whatever EN_CHANGE the write itself produces is swallowed.
  void setText(const std::string& text) override;
  std::function<void()> onTextChanged;
  void onCommand(WORD code) override;

 private:
  static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self);
  std::function<bool(char32_t)> acceptsTyped_;
  bool writing_ = false;
};

struct TrackbarOptions : ControlOptions {
  TrackbarOptions() { tabStop = true; }
  int minimum = 0;
  int maximum = 100;
  int position = 0;
  int lineSize = 1;
  int pageSize = 10;
  int tickFrequency = 0;  // 0: no tick marks; otherwise a mark every this many units, below the bar
};

// A horizontal slider with no border and no selection range.
class Trackbar : public ChildControl {
 public:
  bool create(const TrackbarOptions& options);
  int position() const;
  // Shows the position limited to the range and raises nothing.
  void setPosition(int position);
  // Raised for every scroll step the user makes (keys, clicks, each move of a drag and the drop),
  // even when the position did not change; not for the end-of-scroll notification.
  std::function<void()> onPositionChanged;
  void onScroll(WORD code) override;

 private:
  int minimum_ = 0;
  int maximum_ = 0;
  bool writing_ = false;
};

}  // namespace autoplayer::win32
