// The control window: creation of the window and its controls, one handler per message, the
// ControlPanel view of the controls, and the message loop.
#include "platform/win32_control_window.h"

#include <commctrl.h>

#include "app/speed_text.h"
#include "platform/win32_text.h"

namespace autoplayer::win32 {
namespace {

// Control identifiers start above IDOK and IDCANCEL, which dialog navigation sends for Enter and
// Esc.
enum ControlId : int {
  kAutoStopId = 101,
  kFastButtonId,
  kInstructionsId,
  kSecondsId,
  kUnitsId,
  kSliderId,
  kMillisecondsId,
  kTestButtonId,
  kHotkeyTargetId,
  kAnalyseButtonId,
  kCaptureButtonId,
};

constexpr int kWindowX = 50;
constexpr int kWindowY = 50;
constexpr int kWindowWidth = 286;
constexpr int kWindowHeight = 260;

std::unique_ptr<Win32TickSource> makeTickSource(TickSourceKind kind) {
  if (kind == TickSourceKind::kMessageTimer) return std::make_unique<MessageTimerTickSource>();
  return std::make_unique<HighResolutionTickSource>();
}

HICON loadIcon(HINSTANCE instance, int resource, int sizeX, int sizeY) {
  if (resource == 0) return nullptr;
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_ICON,
                                       GetSystemMetrics(sizeX), GetSystemMetrics(sizeY),
                                       LR_DEFAULTCOLOR));
}

bool isKeyDown(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

}  // namespace

ControlWindow::ControlWindow(ControlWindowOptions options)
    : options_(options), ticks_(makeTickSource(options.ticks)), timer_(*ticks_) {
  if (options_.instance == nullptr) options_.instance = GetModuleHandleW(nullptr);
  if (options_.hotkeys == nullptr) options_.hotkeys = &HotkeyRegistry::process();
  ticks_->onTick = [this] {
    if (events_ != nullptr) events_->timerTick();
  };
}

ControlWindow::~ControlWindow() {
  timer_.setPeriod(0);
  // The controls' wrappers are members: the windows go first, while the wrappers still exist.
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool ControlWindow::create(ControlWindowEvents& events) {
  events_ = &events;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(options_.instance, kControlWindowClass, &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = options_.instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kControlWindowClass;
    windowClass.hIcon = loadIcon(options_.instance, options_.iconResource, SM_CXICON, SM_CYICON);
    windowClass.hIconSm =
        loadIcon(options_.instance, options_.iconResource, SM_CXSMICON, SM_CYSMICON);
    if (windowClass.hIcon == nullptr) windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    if (!RegisterClassExW(&windowClass)) return false;
  }

  // Fixed border with caption, system menu (close) and minimise button; no maximise button, not
  // resizable. WS_EX_APPWINDOW keeps it in the task bar.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // The caption is the created handler's to set.
  if (CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, kControlWindowClass, L"", style,
                      kWindowX, kWindowY, kWindowWidth, kWindowHeight, nullptr, nullptr,
                      options_.instance, this) == nullptr)
    return false;
  SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  events_->created();
  return true;
}

void ControlWindow::show(int showCommand) {
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
}

LRESULT CALLBACK ControlWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object is bound at WM_NCCREATE, the first message a window gets that carries the
  // creation parameter; the few messages before it go to the default procedure.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT ControlWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return onCreate() ? 0 : -1;
    case WM_COMMAND:
    case WM_HSCROLL:
      if (reflectToControl(message, wParam, lParam)) return 0;
      break;
    case WM_CTLCOLORSTATIC:
      return onControlColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
      onActivate(wParam);
      return 0;
    case WM_DESTROY:
      onDestroy();
      return 0;
    case WM_NCDESTROY: {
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

// Creates the controls in their fixed order: the order is also the tab order.
bool ControlWindow::onCreate() {
  const HWND parent = hwnd_;

  CheckBoxOptions autoStop;
  autoStop.parent = parent;
  autoStop.id = kAutoStopId;
  autoStop.place = {168, 32, 96, 24};
  autoStop.text = "扫描完消完后自动停止";
  autoStop.checked = true;
  if (!autoStop_.create(autoStop)) return false;

  ButtonOptions fast;
  fast.parent = parent;
  fast.id = kFastButtonId;
  fast.place = {200, 64, 56, 24};
  fast.text = "秒杀";
  fast.visible = false;
  fast.enabled = false;
  if (!fastButton_.create(fast)) return false;
  fastButton_.onClicked = [this] { events_->fastButtonClicked(); };

  LabelOptions instructions;
  instructions.parent = parent;
  instructions.id = kInstructionsId;
  instructions.place = {16, 96, 256, 32};
  instructions.text =
      "F4开始消（如果要修改速度，请先按F4停止）\r\n速度过快可能消得不完全，重新再点F4即可。";
  if (!instructions_.create(instructions)) return false;

  EditOptions seconds;
  seconds.parent = parent;
  seconds.id = kSecondsId;
  seconds.place = {8, 12, 56, 20};
  seconds.text = "1";
  seconds.readOnly = true;
  if (!seconds_.create(seconds)) return false;

  LabelOptions units;
  units.parent = parent;
  units.id = kUnitsId;
  units.place = {70, 16, 144, 48};
  units.text = "秒消一对。\r\n\r\n毫秒消一对。";
  if (!units_.create(units)) return false;

  TrackbarOptions slider;
  slider.parent = parent;
  slider.id = kSliderId;
  slider.place = {2, 64, 176, 24};
  slider.minimum = kSliderMin;
  slider.maximum = kSliderMax;
  slider.position = kSliderMax;
  slider.lineSize = 1;
  slider.pageSize = 100;
  slider.tickFrequency = 1;
  if (!slider_.create(slider)) return false;
  slider_.onPositionChanged = [this] { events_->sliderPositionChanged(); };

  EditOptions milliseconds;
  milliseconds.parent = parent;
  milliseconds.id = kMillisecondsId;
  milliseconds.place = {8, 37, 56, 19};
  milliseconds.text = "1000";
  milliseconds.maxLength = kSpeedTextMaxLength;
  milliseconds.acceptsTyped = isSpeedKeyAccepted;
  if (!milliseconds_.create(milliseconds)) return false;
  milliseconds_.onTextChanged = [this] { events_->speedTextChanged(); };

  ButtonOptions test;
  test.parent = parent;
  test.id = kTestButtonId;
  test.place = {984, 888, 96, 32};
  test.text = "测试";
  if (!testButton_.create(test)) return false;
  testButton_.onClicked = [this] { events_->testClicked(); };

  LabelOptions hotkeyTarget;
  hotkeyTarget.parent = parent;
  hotkeyTarget.id = kHotkeyTargetId;
  hotkeyTarget.place = {448, 264, 56, 32};
  hotkeyTarget.border = true;
  if (!hotkeyTarget_.create(hotkeyTarget)) return false;
  hotkeyTarget_.onFeedback = [this](std::int32_t id, std::int32_t extra) {
    events_->hotkeyFeedback(id, extra);
  };

  ButtonOptions analyse;
  analyse.parent = parent;
  analyse.id = kAnalyseButtonId;
  analyse.place = {976, 840, 112, 40};
  analyse.text = "分析图块方阵";
  if (!analyseButton_.create(analyse)) return false;
  analyseButton_.onClicked = [this] { events_->analyseClicked(); };

  ButtonOptions capture;
  capture.parent = parent;
  capture.id = kCaptureButtonId;
  capture.place = {976, 792, 112, 40};
  capture.text = "抓图到文件";
  if (!captureButton_.create(capture)) return false;
  captureButton_.onClicked = [this] { events_->captureClicked(); };

  return true;
}

// Keeps the keyboard focus on the control that had it when the window is activated again, as
// dialog boxes do; the first tab stop otherwise.
void ControlWindow::onActivate(WPARAM wParam) {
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
// paint them in the window's grey: both speed boxes stay black on white.
LRESULT ControlWindow::onControlColourStatic(HDC dc, HWND control) {
  if (control == seconds_.hwnd() || control == milliseconds_.hwnd()) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(control));
}

void ControlWindow::onDestroy() {
  timer_.setPeriod(0);
  if (options_.quitOnDestroy) PostQuitMessage(0);
}

bool ControlWindow::preTranslateMessage(MSG& message) {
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

HWND ControlWindow::controlHwnd(Control control) const {
  const ChildControl* c = wrapper(control);
  return c != nullptr ? c->hwnd() : nullptr;
}

ChildControl* ControlWindow::wrapper(Control control) const {
  // The wrappers are members; handing them out mutable from a const view is safe here.
  auto* self = const_cast<ControlWindow*>(this);
  switch (control) {
    case Control::选择框1:
      return &self->autoStop_;
    case Control::按钮3:
      return &self->fastButton_;
    case Control::标签2:
      return &self->instructions_;
    case Control::编辑框1:
      return &self->seconds_;
    case Control::标签4:
      return &self->units_;
    case Control::滑块条1:
      return &self->slider_;
    case Control::编辑框2:
      return &self->milliseconds_;
    case Control::按钮7:
      return &self->testButton_;
    case Control::标签1:
      return &self->hotkeyTarget_;
    case Control::按钮2:
      return &self->analyseButton_;
    case Control::按钮1:
      return &self->captureButton_;
  }
  return nullptr;
}

std::string ControlWindow::text(Control control) {
  return wrapper(control)->text();
}

void ControlWindow::setText(Control control, const std::string& text) {
  wrapper(control)->setText(text);
}

int ControlWindow::sliderPosition() {
  return slider_.position();
}

void ControlWindow::setSliderPosition(int position) {
  slider_.setPosition(position);
}

bool ControlWindow::isChecked(Control control) {
  return control == Control::选择框1 && autoStop_.isChecked();
}

void ControlWindow::setEnabled(Control control, bool enabled) {
  ChildControl* c = wrapper(control);
  // A disabled control cannot keep the keyboard focus; the window takes it so that Esc and Tab
  // still reach the window.
  if (!enabled && GetFocus() == c->hwnd()) SetFocus(hwnd_);
  c->setEnabled(enabled);
}

bool ControlWindow::isEnabled(Control control) {
  return wrapper(control)->isEnabled();
}

std::string ControlWindow::caption() {
  const int length = GetWindowTextLengthW(hwnd_);
  if (length <= 0) return {};
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, buffer.data(), length + 1);
  return narrow(buffer.data(), copied);
}

void ControlWindow::setCaption(const std::string& caption) {
  SetWindowTextW(hwnd_, widen(caption).c_str());
}

std::int32_t ControlWindow::registerF4Hotkey() {
  return options_.hotkeys->registerHotkey(hwnd_, 0, VK_F4, hotkeyTarget_.hwnd());
}

void runMessageLoop(ControlWindow& window) {
  MSG message{};
  // GetMessage answers -1 on an invalid call; 0 on WM_QUIT.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.preTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace autoplayer::win32
