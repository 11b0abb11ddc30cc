// The child-control wrappers: creation from table rows, reflected notifications, subclassed
// filters.
#include "win32/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win32/hotkeys.h"
#include "win32/text.h"

namespace autoplayer::win32 {

// ---- ChildControl

ChildControl::~ChildControl() {
  // A control that outlives its wrapper must no longer lead reflected notifications to it.
  if (hwnd_ != nullptr && IsWindow(hwnd_) && fromHwnd(hwnd_) == this)
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

// The length is only an upper bound, so the text is cut to what GetWindowTextW says it copied. For
// "abc" the length is 3, the buffer holds 4 characters to leave room for the terminator, and 3 are
// converted. An empty text and a failed call both give an empty string.
std::string ChildControl::text() const {
  const int length = GetWindowTextLengthW(hwnd_);
  if (length <= 0) return {};
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, buffer.data(), length + 1);
  return narrow(buffer.data(), copied);
}

void ChildControl::setText(const std::string& text) {
  SetWindowTextW(hwnd_, widen(text).c_str());
}

void ChildControl::setEnabled(bool enabled) {
  EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool ChildControl::isEnabled() const {
  return IsWindowEnabled(hwnd_) != FALSE;
}

void ChildControl::setPlace(const Place& place) {
  // Leaves the z-order as creation made it, which the clipping of overlapping siblings set up in
  // create() depends on.
  SetWindowPos(hwnd_, nullptr, place.x, place.y, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ChildControl::setFont(HFONT font) {
  // The control only borrows the font, so the caller must keep it alive while the control uses it.
  // TRUE redraws at once, unlike the same message in create().
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

namespace {

// Changes one style bit and keeps the others: clearing 0x00010000 in 0x50010000 writes 0x50000000.
// When the bit already has the wanted value nothing is written.
void setStyleBit(HWND hwnd, LONG_PTR bit, bool on) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  const LONG_PTR wanted = on ? style | bit : style & ~bit;
  if (wanted != style) SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
}

}  // namespace

// A control created without WS_TABSTOP, such as a label, never gains it here, whatever the caller
// asks for.
void ChildControl::setKeyboardReachable(bool reachable) {
  setStyleBit(hwnd_, WS_TABSTOP, takesInput_ && reachable);
}

void ChildControl::setGroupStart(bool start) {
  setStyleBit(hwnd_, WS_GROUP, start);
}

// The cast holds only for windows whose user data was set by create(). Zero, as it is before
// create() stores the wrapper or after the destructor clears it, comes back as null.
ChildControl* ChildControl::fromHwnd(HWND hwnd) {
  // GWLP_USERDATA of the standard controls belongs to the application; we keep the wrapper there.
  return hwnd == nullptr ? nullptr
                         : reinterpret_cast<ChildControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

bool ChildControl::create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, int id,
                          const ControlSpec& control, const Place& place, HFONT font) {
  // Siblings may overlap (a label's box runs under the check box beside it); clipping makes the
  // one created earlier, higher in the z-order, stay on top instead of being painted over.
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (control.visible) style |= WS_VISIBLE;
  if (!control.enabled) style |= WS_DISABLED;
  // For a child window the menu parameter carries the control's id. Notifications the control
  // sends while it is being created find no wrapper in its user data yet, so reflectToControl()
  // passes them over.
  hwnd_ = CreateWindowExW(
      exStyle, className, widen(control.text).c_str(), style, place.x, place.y, place.width,
      place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (hwnd_ == nullptr) return false;
  // Remembered from the creation style, because setKeyboardReachable() later clears the live bit
  // and could not tell from it whether to set it again.
  takesInput_ = (style & WS_TABSTOP) != 0;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return true;
}

namespace {

// Each wrapper's own create() picks the window class and styles. The wrapper must stay at a fixed
// address afterwards, since the window keeps a raw pointer to it; moving the unique_ptr does not
// move the object.
template <class Wrapper>
std::unique_ptr<ChildControl> made(HWND parent, int id, const ControlSpec& control,
                                   const Place& place, HFONT font) {
  auto wrapper = std::make_unique<Wrapper>();
  if (!wrapper->create(parent, id, control, place, font)) return nullptr;
  return wrapper;
}

}  // namespace

// The caller owns the wrapper but not the window: destroying the wrapper leaves the window to its
// parent. Null means that creation failed or the kind matched no case.
std::unique_ptr<ChildControl> createControl(HWND parent, int id, const ControlSpec& control,
                                            const Place& place, HFONT font) {
  switch (control.kind) {
    case ControlKind::kCheckBox:
      return made<CheckBox>(parent, id, control, place, font);
    case ControlKind::kButton:
      return made<Button>(parent, id, control, place, font);
    case ControlKind::kLabel:
      return made<Label>(parent, id, control, place, font);
    case ControlKind::kEdit:
      return made<Edit>(parent, id, control, place, font);
    case ControlKind::kSlider:
      return made<Trackbar>(parent, id, control, place, font);
  }
  return nullptr;
}

bool reflectToControl(UINT message, WPARAM wParam, LPARAM lParam) {
  // Menus and accelerators send WM_COMMAND with no control; scroll bars of the window itself send
  // WM_HSCROLL with none.
  if (lParam == 0) return false;
  ChildControl* control = ChildControl::fromHwnd(reinterpret_cast<HWND>(lParam));
  if (control == nullptr) return false;
  // WM_COMMAND carries its notification code in the high word and the control id in the low one,
  // while scroll messages carry their code in the low word. True means a wrapper was found, even
  // if it then ignores the code.
  if (message == WM_COMMAND) {
    control->onCommand(HIWORD(wParam));
    return true;
  }
  if (message == WM_HSCROLL || message == WM_VSCROLL) {
    control->onScroll(LOWORD(wParam));
    return true;
  }
  return false;
}

// ---- Button

bool Button::create(HWND parent, int id, const ControlSpec& control, const Place& place,
                    HFONT font) {
  return ChildControl::create(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0, parent, id, control, place,
                              font);
}

void Button::onCommand(WORD code) {
  if (code == BN_CLICKED && onEvent) onEvent();
}

// ---- CheckBox

bool CheckBox::create(HWND parent, int id, const ControlSpec& control, const Place& place,
                      HFONT font) {
  // Multi-line: a text wider than the control wraps onto a second line instead of being cut.
  if (!ChildControl::create(WC_BUTTONW, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, 0, parent, id,
                            control, place, font))
    return false;
  setChecked(control.checked);
  return true;
}

bool CheckBox::isChecked() const {
  return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
  // BM_SETCHECK raises no BN_CLICKED, so setting the box from code is not reported as a click.
  SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// ---- Label

Label::~Label() {
  // The subclass holds a raw pointer to this label, so it has to go before the label does. If the
  // window was destroyed first, WM_NCDESTROY has already removed it.
  if (hwnd() != nullptr && IsWindow(hwnd())) RemoveWindowSubclass(hwnd(), subclassProc, 0);
}

bool Label::create(HWND parent, int id, const ControlSpec& control, const Place& place,
                   HFONT font) {
  // SS_LEFT wraps words; labels take no part in tab navigation.
  if (!ChildControl::create(WC_STATICW, SS_LEFT | (control.border ? WS_BORDER : 0), 0, parent, id,
                            control, place, font))
    return false;
  return SetWindowSubclass(hwnd(), subclassProc, 0, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

LRESULT CALLBACK Label::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
  auto* label = reinterpret_cast<Label*>(self);
  if (message == kHotkeyFeedbackMessage) {
    // Only the low 32 bits of wParam count, read as signed: 0xFFFFFFFF arrives as -1. The message
    // stops here whether or not a handler is set.
    if (label->onFeedback) label->onFeedback(static_cast<std::int32_t>(wParam));
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, subclassProc, 0);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---- Edit

Edit::~Edit() {
  if (hwnd() != nullptr && IsWindow(hwnd())) RemoveWindowSubclass(hwnd(), subclassProc, 0);
}

bool Edit::create(HWND parent, int id, const ControlSpec& control, const Place& place, HFONT font) {
  DWORD style = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
  if (control.readOnly) style |= ES_READONLY;
  if (!ChildControl::create(WC_EDITW, style, WS_EX_CLIENTEDGE, parent, id, control, place, font))
    return false;
  // The limit is set after the initial text is in place and restrains typing, not setText(). Zero
  // keeps the control's default limit.
  if (control.maxLength > 0) SendMessageW(hwnd(), EM_LIMITTEXT, control.maxLength, 0);
  acceptsTyped_ = control.acceptsTyped;
  return SetWindowSubclass(hwnd(), subclassProc, 0, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

void Edit::setText(const std::string& text) {
  // Whether WM_SETTEXT raises EN_CHANGE differs between systems and with unchanged text; the
  // handler must run exactly once either way, after the text is in place.
  writing_ = true;
  ChildControl::setText(text);
  writing_ = false;
  // Runs with the flag already down, so a handler that calls setText() on this same control would
  // enter itself again.
  if (onEvent) onEvent();
}

void Edit::onCommand(WORD code) {
  if (code == EN_CHANGE && !writing_ && onEvent) onEvent();
}

LRESULT CALLBACK Edit::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
  auto* edit = reinterpret_cast<Edit*>(self);
  // Without a predicate every character passes. Backspace also arrives as WM_CHAR, with value 8,
  // so the predicate decides about it too. A character beyond 16 bits comes as two UTF-16 halves,
  // each judged alone.
  if ((message == WM_CHAR || message == WM_IME_CHAR) && edit->acceptsTyped_ != nullptr &&
      !edit->acceptsTyped_(static_cast<char32_t>(wParam)))
    return 0;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, subclassProc, 0);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---- Trackbar

bool Trackbar::create(HWND parent, int id, const ControlSpec& control, const Place& place,
                      HFONT font) {
  const SliderRange& range = control.slider;
  DWORD style = TBS_HORZ | TBS_BOTTOM | WS_TABSTOP;
  if (range.tickFrequency > 0) style |= TBS_AUTOTICKS;
  if (!ChildControl::create(TRACKBAR_CLASSW, style, 0, parent, id, control, place, font))
    return false;
  // Kept for the clamp in setPosition(), so they must be set before it is called below, and the
  // minimum must not exceed the maximum. With a range of 1 to 10, a position of 15 becomes 10.
  minimum_ = range.minimum;
  maximum_ = range.maximum;
  const HWND h = hwnd();
  SendMessageW(h, TBM_SETRANGEMIN, FALSE, minimum_);
  SendMessageW(h, TBM_SETRANGEMAX, FALSE, maximum_);
  SendMessageW(h, TBM_SETLINESIZE, 0, range.lineSize);
  SendMessageW(h, TBM_SETPAGESIZE, 0, range.pageSize);
  if (range.tickFrequency > 0) SendMessageW(h, TBM_SETTICFREQ, range.tickFrequency, 0);
  setPosition(range.position);
  return true;
}

int Trackbar::position() const {
  return static_cast<int>(SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
}

void Trackbar::setPosition(int position) {
  // TBM_SETPOS raises no WM_HSCROLL on Windows; the flag keeps it so on any system that does.
  writing_ = true;
  SendMessageW(hwnd(), TBM_SETPOS, TRUE, std::clamp(position, minimum_, maximum_));
  writing_ = false;
}

void Trackbar::onScroll(WORD code) {
  // TB_ENDTRACK only marks the end of a movement whose steps were already reported, so passing it
  // on would run the handler once more for the same position.
  if (code == TB_ENDTRACK || writing_ || !onEvent) return;
  onEvent();
}

}  // namespace autoplayer::win32
