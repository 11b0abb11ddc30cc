// Message pumping, the recording window and the recording event sink.
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32_hotkeys.h"
#include "platform/win32_text.h"

namespace autoplayer::win32::testing {

// Runs real windows on the test's own thread and records what reaches them. Posted messages and
// paints arrive only while a pump function dispatches the queue; the window procedure and the
// event sink then append to plain vectors that the test reads afterwards. The pumps drop WM_QUIT,
// so a quit posted during one test does not cut the pumping short. HandledWindow joins a control
// window to its handlers and pumps once before the test body continues.
void pumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Asks `done` after each message or wait and before looking at the clock, so even a timeout of 0
// handles one waiting message and asks once.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs) {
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
      // The test keeps the unsigned end - now from wrapping. A wait lasts at most 5 ms, so a
      // `done` that depends on something other than a message is soon asked again; with 2 ms left
      // the wait is 2.
      if (now < end)
        MsgWaitForMultipleObjects(
            0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 5)), QS_ALLINPUT);
    }
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
  }
}

void pumpFor(int milliseconds) {
  pumpUntil([] { return false; }, milliseconds);
}

std::string windowText(HWND hwnd) {
  wchar_t buffer[512] = {};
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
  // GetParent also returns the owner of a top-level popup, so the style decides whether to
  // convert. The RECT is passed as its two corner points, hence the count of 2.
  if (parent != nullptr && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int countChildren(HWND parent) {
  int n = 0;
  // Walks the sibling chain, so only direct children count, not their own children.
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
  // A window class can be registered only once per module, so later windows reuse the one the
  // first registered.
  if (!GetClassInfoExW(instance, kRecordingClass, &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kRecordingClass;
    RegisterClassExW(&windowClass);
  }
  // `this` travels as the creation parameter, because messages arrive before CreateWindowExW
  // returns and hwnd_ is set.
  hwnd_ = CreateWindowExW(options.topmost ? WS_EX_TOPMOST : 0, kRecordingClass,
                          options.title.c_str(), WS_OVERLAPPEDWINDOW, options.x, options.y,
                          options.width, options.height, nullptr, nullptr, instance, this);
  if (hwnd_ != nullptr && options.visible) {
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
  }
}

RecordingWindow::~RecordingWindow() {
  if (hwnd_ != nullptr) {
    // Unlinks the object first, so the messages DestroyWindow sends go to DefWindowProcW and no
    // longer touch it.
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
  // FillRect leaves out the right and bottom edges: x 10 and w 20 give 10 to 30, painting columns
  // 10 to 29.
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
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<RecordingWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE has stored the pointer.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_HOTKEY:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case kHotkeyFeedbackMessage:
      self->events.push_back(Event{message, wParam, lParam});
      if (self->log != nullptr)
        self->log->push_back(self->name + " " + std::to_string(message) + " " +
                             std::to_string(wParam));
      if (message == kHotkeyFeedbackMessage) return 0;
      break;
    case WM_ERASEBKGND:
      // Reports the background as erased, since WM_PAINT fills the whole client area itself.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      HBRUSH brush = CreateSolidBrush(self->fill_);
      FillRect(dc, &client, brush);
      DeleteObject(brush);
      // Blocks are painted in the order they were added, so a later one covers an earlier one
      // where they overlap.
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

void RecordingEvents::created() {
  log.push_back("created");
  if (window != nullptr) childrenAtCreated = countChildren(window->hwnd());
}

void RecordingEvents::speedTextChanged() {
  log.push_back(window != nullptr ? "speed " + window->text(Control::编辑框2) : "speed");
}

void RecordingEvents::sliderPositionChanged() {
  log.push_back(window != nullptr ? "slider " + std::to_string(window->sliderPosition())
                                  : "slider");
}

void RecordingEvents::timerTick() {
  log.push_back("tick");
  tickThread = GetCurrentThreadId();
}

void RecordingEvents::hotkeyFeedback(std::int32_t id, std::int32_t extra) {
  log.push_back("hotkey " + std::to_string(id) + " " + std::to_string(extra));
}

int RecordingEvents::count(const std::string& entry) const {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& e) {
    // Matches a whole entry or its leading words: "hotkey 33001" counts "hotkey 33001 0" but not
    // "hotkey 330010 0", because of the added space.
    return e == entry || e.rfind(entry + " ", 0) == 0;
  }));
}

HandledWindow::HandledWindow(bool shown) {
  ControlWindowOptions options;
  options.hotkeys = &hotkeys;
  options.quitOnDestroy = false;
  window = std::make_unique<ControlWindow>(options);
  // Handlers refer to the window and events to the handlers, so both must exist before create,
  // which is given the events sink.
  handlers = std::make_unique<ControlWindowHandlers>(*state, platform, *window);
  events = std::make_unique<HandlerEvents>(*handlers);
  created = window->create(*events);
  EXPECT_TRUE(created);
  if (shown) window->show(SW_SHOWNOACTIVATE);
  pumpPending();
}

}  // namespace autoplayer::win32::testing
