// Message pumping, the recording window and the recording event sink.
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/control_table.h"
#include "win32/hotkeys.h"
#include "win32/text.h"

namespace autoplayer::win32::testing {

// Messages posted while one is being dispatched are taken too, since the loop ends only when the
// queue is found empty.
void pumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A WM_QUIT is taken off the queue and dropped, so a quit posted by one window cannot end a
    // later message loop on the same thread.
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs) {
  // With a timeout of 0 the loop still makes one pass: at most one message is dispatched and
  // `done` is asked once.
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
  MSG message;
  for (;;) {
    // One message at a time, so that a queue that never empties cannot hold the clock up.
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    } else {
      const ULONGLONG now = GetTickCount64();
      // `now` may have passed `end` since the last check, and the unsigned subtraction would then
      // wrap. The wait is capped at 5 ms because `done` may depend on something that posts no
      // message: with 12 ms left it waits up to 5, with 3 ms left up to 3.
      if (now < end)
        MsgWaitForMultipleObjects(
            0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 5)), QS_ALLINPUT);
    }
    // Asked before the deadline is checked, so a condition met by the last message still counts as
    // success.
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
  }
}

void pumpFor(int milliseconds) {
  pumpUntil([] { return false; }, milliseconds);
}

namespace {

// A message the window takes for itself is not translated, so it yields no WM_CHAR and reaches no
// window procedure from here.
void deliver(PanelWindow& window, MSG& message) {
  if (window.preTranslateMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void setShiftDown(bool down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The high bit marks a key as down. This changes only the calling thread's keyboard table, which
  // GetKeyState and TranslateMessage read; the other keys keep their state.
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

}  // namespace

void pressKey(PanelWindow& window, UINT key, bool shift) {
  setShiftDown(shift);
  // Repeat count 1 and the scan code; a release also has the previous-state and transition bits.
  const LPARAM keyData = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  for (const UINT type : {WM_KEYDOWN, WM_KEYUP}) {
    // Read afresh for the release, because the press may have moved the focus, and the release
    // then belongs to the newly focused control.
    const HWND focus = GetFocus();
    const bool ours = focus != nullptr && (focus == window.hwnd() || IsChild(window.hwnd(), focus));
    // For Tab, scan code 0x0F, lParam is 0x000F0001 on the press and 0xC00F0001 on the release.
    MSG message{ours ? focus : window.hwnd(),
                type,
                key,
                type == WM_KEYUP ? keyData | static_cast<LPARAM>(0xC0000000u) : keyData,
                GetTickCount(),
                {}};
    deliver(window, message);
    MSG queued;
    // Emptied after the press and again after the release, so the WM_CHAR that a press produces
    // arrives before its WM_KEYUP.
    while (PeekMessageW(&queued, nullptr, 0, 0, PM_REMOVE))
      if (queued.message != WM_QUIT) deliver(window, queued);
  }
  setShiftDown(false);
}

std::string windowText(HWND hwnd) {
  wchar_t buffer[512] = {};
  // Text beyond 511 characters is cut off; an empty text and a failed call both give length 0.
  const int length = GetWindowTextW(hwnd, buffer, 512);
  return narrow(buffer, length);
}

std::string className(HWND hwnd) {
  wchar_t buffer[128] = {};
  const int length = GetClassNameW(hwnd, buffer, 128);
  return narrow(buffer, length);
}

RECT rectInParent(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const HWND parent = GetParent(hwnd);
  // For an owned pop-up GetParent returns the owner, hence the style check: only a real child is
  // converted. The RECT is mapped as two points, so a child at screen (110, 220) in a parent whose
  // client area starts at (100, 200) gets left 10, top 20.
  if (parent != nullptr && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int countChildren(HWND parent) {
  int n = 0;
  // Walks direct children only; windows nested inside them are not counted.
  for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) ++n;
  return n;
}

// ---- RecordingWindow

namespace {
constexpr wchar_t kRecordingClass[] = L"AutoPlayerTestRecordingWindow";
}

RecordingWindow::RecordingWindow(const Options& options) : fill_(options.fill) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // The class is registered by the first window and reused by later ones, as a second registration
  // under the same name would fail.
  if (!GetClassInfoExW(instance, kRecordingClass, &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kRecordingClass;
    RegisterClassExW(&windowClass);
  }
  hwnd_ = CreateWindowExW(options.topmost ? WS_EX_TOPMOST : 0, kRecordingClass,
                          options.title.c_str(), WS_OVERLAPPEDWINDOW, options.x, options.y,
                          options.width, options.height, nullptr, nullptr, instance, this);
  if (hwnd_ != nullptr && options.visible) {
    // Shown without activation, so the window that has the focus keeps it.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
  }
}

RecordingWindow::~RecordingWindow() {
  if (hwnd_ != nullptr) {
    // Cleared first, so that messages sent during destruction go to the default procedure and not
    // to the object being destroyed.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

POINT RecordingWindow::clientOrigin() const {
  POINT p{0, 0};
  ClientToScreen(hwnd_, &p);
  return p;
}

void RecordingWindow::addBlock(int x, int y, int w, int h, COLORREF colour) {
  // The right and bottom edges are exclusive: a 30 x 40 block at (10, 20) is stored as {10, 20,
  // 40, 60} and covers columns 10 to 39.
  blocks_.push_back(Block{RECT{x, y, x + w, y + h}, colour});
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
}

std::vector<RecordingWindow::Event> RecordingWindow::eventsOf(UINT message) const {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.message == message) out.push_back(e);
  return out;
}

LRESULT CALLBACK RecordingWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  // The object pointer arrives as the creation parameter. Messages sent before this one find no
  // pointer and get default handling.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<RecordingWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_HOTKEY:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case kHotkeyFeedbackMessage:
      self->events.push_back(Event{message, wParam, lParam});
      // A left press with no other key or button held is logged by a window with the default name
      // as "window 513 1".
      if (self->log != nullptr)
        self->log->push_back(self->name + " " + std::to_string(message) + " " +
                             std::to_string(wParam));
      if (message == kHotkeyFeedbackMessage) return 0;
      break;
    case WM_ERASEBKGND:
      // Reports the background as erased, since WM_PAINT fills the whole client area itself;
      // erasing first would only add flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      HBRUSH brush = CreateSolidBrush(self->fill_);
      FillRect(dc, &client, brush);
      DeleteObject(brush);
      // Drawn in the order they were added, so a later block covers an earlier one where they
      // overlap.
      for (const Block& b : self->blocks_) {
        HBRUSH blockBrush = CreateSolidBrush(b.colour);
        FillRect(dc, &b.rect, blockBrush);
        DeleteObject(blockBrush);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// ---- RecordingEvents

namespace {

const char* nameOf(ControlId control) {
  // The table must be in the order of the ControlId values, as the value is used as the index
  // without a range check.
  return kControlTable[static_cast<std::size_t>(control)].name;
}

}  // namespace

void RecordingEvents::created() {
  log.push_back("created");
  // Counted before forwarding, so children added by the forwarded handler are not included.
  if (window != nullptr) childrenAtCreated = countChildren(window->hwnd());
  if (forward != nullptr) forward->created();
}

void RecordingEvents::clicked(ControlId button) {
  log.push_back(std::string("clicked ") + nameOf(button));
  if (forward != nullptr) forward->clicked(button);
}

void RecordingEvents::textChanged(ControlId edit) {
  std::string entry = std::string("text ") + nameOf(edit);
  // Read before the event is forwarded, so the entry shows the text as it was on arrival, even if
  // the handler then changes it.
  if (window != nullptr) entry.append(" ").append(window->text(edit));
  log.push_back(entry);
  if (forward != nullptr) forward->textChanged(edit);
}

void RecordingEvents::positionChanged(ControlId slider) {
  std::string entry = std::string("position ") + nameOf(slider);
  if (window != nullptr) entry.append(" ").append(std::to_string(window->sliderPosition(slider)));
  log.push_back(entry);
  if (forward != nullptr) forward->positionChanged(slider);
}

void RecordingEvents::hotkeyFeedback(ControlId label, std::int32_t id) {
  log.push_back(std::string("hotkey ") + nameOf(label) + " " + std::to_string(id));
  if (forward != nullptr) forward->hotkeyFeedback(label, id);
}

void RecordingEvents::timerTick() {
  log.push_back("tick");
  tickThread = GetCurrentThreadId();
  if (forward != nullptr) forward->timerTick();
}

void RecordingEvents::displayChanged() {
  log.push_back("display changed");
  if (forward != nullptr) forward->displayChanged();
}

int RecordingEvents::count(const std::string& entry) const {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& e) {
    // Matches the whole entry or a prefix that ends at a space: "position 滑块条1" counts "position
    // 滑块条1 37" but not "position 滑块条10 5".
    return e == entry || e.rfind(entry + " ", 0) == 0;
  }));
}

ControlWindowUnderTest::ControlWindowUnderTest(Options options) {
  PanelWindowOptions windowOptions;
  windowOptions.hotkeys = &hotkeys;
  windowOptions.quitOnDestroy = false;
  windowOptions.ticks = options.ticks;
  window = std::make_unique<PanelWindow>(kControlWindowLayout, windowOptions);
  // Must be set before create(), so that events raised during creation can already read the
  // window. The same holds for `forward` below.
  recorded.window = window.get();
  if (options.handled) {
    handlers = std::make_unique<ControlWindowHandlers>(*state, platform, *window, *planning);
    recorded.forward = handlers.get();
  }
  created = window->create(recorded);
  // Not fatal: the constructor carries on after a failure, and a test can look at `created`.
  EXPECT_TRUE(created);
  if (options.shown) window->show(SW_SHOWNOACTIVATE);
  pumpPending();
}

}  // namespace autoplayer::win32::testing
