// The panel window: creation of the window and its controls from the table, one handler per
// message, the ControlPanel view of the controls, and the message loop.
#include "win32/panel_window.h"

#include <commctrl.h>

#include "win32/dpi.h"
#include "win32/text.h"

namespace autoplayer::win32 {
namespace {

// Window identifiers of the controls: their table rows counted from above IDOK and IDCANCEL,
// which dialog navigation sends for Enter and Esc.
constexpr int kFirstControlId = 101;

// Fixed border with caption, system menu (close) and minimise button; no maximise button, not
// resizable. WS_EX_APPWINDOW keeps it in the task bar.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

HICON loadIcon(HINSTANCE instance, int resource, int sizeX, int sizeY) {
  if (resource == 0) return nullptr;
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_ICON,
                                       GetSystemMetrics(sizeX), GetSystemMetrics(sizeY),
                                       LR_DEFAULTCOLOR));
}

bool isKeyDown(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Shown, and at least partly inside the client area: a control the user can see. Its own style
// decides, not IsWindowVisible, which also asks whether the parent is shown yet.
bool isSeen(HWND control, HWND parent, const RECT& client) {
  if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) == 0) return false;
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  RECT common{};
  return IntersectRect(&common, &place, &client) != FALSE;
}

}  // namespace

PanelWindow::PanelWindow(const PanelLayout& layout, PanelWindowOptions options)
    : layout_(layout), options_(options), ticks_(makeTickSource(options.ticks)), timer_(*ticks_) {
  if (options_.instance == nullptr) options_.instance = GetModuleHandleW(nullptr);
  if (options_.hotkeys == nullptr) options_.hotkeys = &HotkeyRegistry::process();
  ticks_->onTick = [this] {
    if (events_ != nullptr) events_->timerTick();
  };
}

PanelWindow::~PanelWindow() {
  timer_.setPeriod(0);
  // The controls' wrappers are members: the windows go first, while the wrappers still exist.
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool PanelWindow::create(PanelEvents& events) {
  events_ = &events;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(options_.instance, kPanelWindowClass, &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = options_.instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kPanelWindowClass;
    windowClass.hIcon = loadIcon(options_.instance, options_.iconResource, SM_CXICON, SM_CYICON);
    windowClass.hIconSm =
        loadIcon(options_.instance, options_.iconResource, SM_CXSMICON, SM_CYSMICON);
    if (windowClass.hIcon == nullptr) windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    if (!RegisterClassExW(&windowClass)) return false;
  }

  // The caption is the created handler's to set. The size is the one for 96 DPI until the window
  // knows its own DPI.
  if (CreateWindowExW(kWindowExStyle, kPanelWindowClass, L"", kWindowStyle, layout_.window.x,
                      layout_.window.y, layout_.window.width, layout_.window.height, nullptr,
                      nullptr, options_.instance, this) == nullptr)
    return false;
  SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  events_->created();
  return true;
}

void PanelWindow::show(int showCommand) {
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
}

LRESULT CALLBACK PanelWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object is bound at WM_NCCREATE, the first message a window gets that carries the
  // creation parameter; the few messages before it go to the default procedure.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<PanelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PanelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT PanelWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return onCreate() ? 0 : -1;
    case WM_COMMAND:
    case WM_HSCROLL:
      if (reflectToControl(message, wParam, lParam)) return 0;
      break;
    case WM_DPICHANGED:
      // Both words hold the same DPI; the vertical one is what font heights go by.
      onDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_GETDPISCALEDSIZE: {
      // Asked before a DPI change, so that the suggested rectangle of WM_DPICHANGED has the
      // window's own size at the new DPI instead of the old outer size scaled.
      const SIZE size = outerSizeForDpi(static_cast<int>(wParam));
      *reinterpret_cast<SIZE*>(lParam) = size;
      return TRUE;
    }
    case WM_DISPLAYCHANGE:
      // Sent to every top-level window when the monitors or their resolutions change.
      events_->displayChanged();
      return 0;
    case WM_CTLCOLORSTATIC:
      return onControlColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
      onActivate(wParam);
      return 0;
    case WM_DESTROY:
      onDestroy();
      return 0;
    case WM_NCDESTROY: {
      // The controls are gone by now, and with them the last users of the font.
      if (fontCreated_) DeleteObject(font_);
      font_ = nullptr;
      fontCreated_ = false;
      const HWND hwnd = hwnd_;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Creates the controls in table order, at their places scaled to the window's DPI: the order is
// also the tab order. Then sizes the window for its DPI.
bool PanelWindow::onCreate() {
  const int dpi = windowDpi(hwnd_);
  font_ = guiFontForDpi(dpi, fontCreated_);
  for (std::size_t row = 0; row < layout_.controls.size(); ++row) {
    const ControlSpec& described = layout_.controls[row];
    const auto id = static_cast<ControlId>(row);
    std::unique_ptr<ChildControl> control = createControl(hwnd_, kFirstControlId + id, described,
                                                          scaleForDpi(described.place, dpi), font_);
    if (control == nullptr) return false;
    control->onEvent = [this, id, kind = described.kind] {
      if (kind == ControlKind::kButton) events_->clicked(id);
      if (kind == ControlKind::kEdit) events_->textChanged(id);
      if (kind == ControlKind::kSlider) events_->positionChanged(id);
    };
    if (auto* label = dynamic_cast<Label*>(control.get()))
      label->onFeedback = [this, id](std::int32_t hotkey) { events_->hotkeyFeedback(id, hotkey); };
    controls_.push_back(std::move(control));
  }
  const SIZE size = outerSizeForDpi(dpi);
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  if (size.cx != outer.right - outer.left || size.cy != outer.bottom - outer.top)
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  updateKeyboardReach();
  return true;
}

// The layout's outer size is for 96 DPI. At another DPI the client area it leaves at 96 DPI is
// scaled and the frame is the one Windows draws at that DPI: the caption bar and the borders do
// not grow in the same proportion as the controls inside.
SIZE PanelWindow::outerSizeForDpi(int dpi) const {
  RECT frame{0, 0, 0, 0};
  adjustWindowRectForDpi(frame, kWindowStyle, kWindowExStyle, kBaseDpi);
  const int clientWidth = layout_.window.width - (frame.right - frame.left);
  const int clientHeight = layout_.window.height - (frame.bottom - frame.top);
  RECT outer{0, 0, scaleForDpi(clientWidth, dpi), scaleForDpi(clientHeight, dpi)};
  adjustWindowRectForDpi(outer, kWindowStyle, kWindowExStyle, dpi);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// The window moved to a monitor of another DPI, or its monitor's DPI changed: the suggested
// rectangle keeps it where the user sees it, and the controls and font follow the new DPI.
void PanelWindow::onDpiChanged(int dpi, const RECT* suggested) {
  if (suggested != nullptr)
    SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  bool created = false;
  const HFONT font = guiFontForDpi(dpi, created);
  for (std::size_t row = 0; row < controls_.size(); ++row) {
    controls_[row]->setPlace(scaleForDpi(layout_.controls[row].place, dpi));
    controls_[row]->setFont(font);
  }
  // Only now that no control holds it any more.
  if (fontCreated_) DeleteObject(font_);
  font_ = font;
  fontCreated_ = created;
  updateKeyboardReach();
}

// The table may hold controls the user never sees: hidden ones, and shown ones placed outside the
// client area. Reached by the keyboard they would take the focus unseen, and Space would click
// them. So they are no tab stops, and each forms an arrow-key group of its own, so that the arrow
// keys, which move within the focused control's group, never lead to one either.
void PanelWindow::updateKeyboardReach() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  bool previousSeen = false;
  for (const std::unique_ptr<ChildControl>& control : controls_) {
    const bool seen = isSeen(control->hwnd(), hwnd_, client);
    control->setKeyboardReachable(seen);
    control->setGroupStart(!(seen && previousSeen));
    previousSeen = seen;
  }
}

// Keeps the keyboard focus on the control that had it when the window is activated again, as
// dialog boxes do; the first tab stop otherwise.
void PanelWindow::onActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus)) lastFocus_ = focus;
    return;
  }
  if (IsIconic(hwnd_)) return;
  HWND target = lastFocus_;
  if (target == nullptr || !IsWindow(target) || !IsWindowEnabled(target) ||
      !IsWindowVisible(target))
    target = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  SetFocus(target != nullptr ? target : hwnd_);
}

// Read-only and disabled edit boxes ask their parent for WM_CTLCOLORSTATIC colours, which would
// paint them in the window's grey: edit boxes stay black on white.
LRESULT PanelWindow::onControlColourStatic(HDC dc, HWND control) {
  if (dynamic_cast<Edit*>(ChildControl::fromHwnd(control)) != nullptr) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(control));
}

void PanelWindow::onDestroy() {
  timer_.setPeriod(0);
  if (options_.quitOnDestroy) PostQuitMessage(0);
}

bool PanelWindow::preTranslateMessage(MSG& message) {
  if (hwnd_ == nullptr || (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))) return false;
  // Esc with no Ctrl, Shift or Alt closes the window the way its close button does. While no
  // control has the focus (one that had it was disabled), keys arrive as WM_SYSKEYDOWN; bit 29
  // of lParam tells whether Alt was really down.
  const bool keyDown = message.message == WM_KEYDOWN ||
                       (message.message == WM_SYSKEYDOWN && (message.lParam & (1 << 29)) == 0);
  if (keyDown && message.wParam == VK_ESCAPE && !isKeyDown(VK_CONTROL) && !isKeyDown(VK_SHIFT) &&
      !isKeyDown(VK_MENU)) {
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }
  return IsDialogMessageW(hwnd_, &message) != FALSE;
}

HWND PanelWindow::controlHwnd(ControlId control) const {
  const auto row = static_cast<std::size_t>(control);
  return row < controls_.size() ? controls_[row]->hwnd() : nullptr;
}

// The control's wrapper as the kind the caller needs; a control of another kind, or one not in
// the table, is a programming error that shows as a null dereference at once.
template <class Wrapper>
Wrapper* PanelWindow::wrapper(ControlId control) const {
  const auto row = static_cast<std::size_t>(control);
  return row < controls_.size() ? dynamic_cast<Wrapper*>(controls_[row].get()) : nullptr;
}

std::string PanelWindow::text(ControlId control) {
  return wrapper<ChildControl>(control)->text();
}

void PanelWindow::setText(ControlId control, const std::string& text) {
  wrapper<ChildControl>(control)->setText(text);
}

int PanelWindow::sliderPosition(ControlId slider) {
  return wrapper<Trackbar>(slider)->position();
}

void PanelWindow::setSliderPosition(ControlId slider, int position) {
  wrapper<Trackbar>(slider)->setPosition(position);
}

bool PanelWindow::isChecked(ControlId checkBox) {
  return wrapper<CheckBox>(checkBox)->isChecked();
}

void PanelWindow::setEnabled(ControlId control, bool enabled) {
  ChildControl* c = wrapper<ChildControl>(control);
  // A disabled control cannot keep the keyboard focus; the window takes it so that Esc and Tab
  // still reach the window.
  if (!enabled && GetFocus() == c->hwnd()) SetFocus(hwnd_);
  c->setEnabled(enabled);
}

bool PanelWindow::isEnabled(ControlId control) {
  return wrapper<ChildControl>(control)->isEnabled();
}

std::string PanelWindow::caption() {
  const int length = GetWindowTextLengthW(hwnd_);
  if (length <= 0) return {};
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, buffer.data(), length + 1);
  return narrow(buffer.data(), copied);
}

void PanelWindow::setCaption(const std::string& caption) {
  SetWindowTextW(hwnd_, widen(caption).c_str());
}

std::int32_t PanelWindow::registerHotkey(unsigned virtualKey, ControlId feedbackLabel) {
  return options_.hotkeys->registerHotkey(hwnd_, 0, virtualKey, controlHwnd(feedbackLabel));
}

void runMessageLoop(PanelWindow& window) {
  MSG message{};
  // GetMessage answers -1 on an invalid call; 0 on WM_QUIT.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.preTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace autoplayer::win32
