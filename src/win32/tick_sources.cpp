// SetTimer and timer-queue tick sources, each with a message-only window on the GUI thread.
#include "win32/tick_sources.h"

#include <mmsystem.h>

namespace autoplayer::win32 {
namespace {

constexpr wchar_t kTickWindowClass[] = L"AutoPlayerTickWindow";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMessage = WM_APP + 1;

}  // namespace

std::unique_ptr<Win32TickSource> makeTickSource(TickSourceKind kind) {
  if (kind == TickSourceKind::kMessageTimer) return std::make_unique<MessageTimerTickSource>();
  return std::make_unique<HighResolutionTickSource>();
}

Win32TickSource::Win32TickSource() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(instance, kTickWindowClass, &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kTickWindowClass;
    RegisterClassExW(&windowClass);
  }
  // Message-only: never shown, never enumerated, but it has a queue on this thread.
  window_ = CreateWindowExW(0, kTickWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            instance, this);
}

Win32TickSource::~Win32TickSource() {
  if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT CALLBACK Win32TickSource::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == WM_TIMER || message == kTickMessage) {
    if (auto* self = reinterpret_cast<Win32TickSource*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
      self->handleMessage(message, wParam, lParam);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool MessageTimerTickSource::start(int milliseconds) {
  // SetTimer on an existing identifier replaces that timer, restarting its period.
  running_ = window() != nullptr &&
             SetTimer(window(), kTimerId, static_cast<UINT>(milliseconds), nullptr) != 0;
  return running_;
}

void MessageTimerTickSource::stop() {
  if (!running_) return;
  KillTimer(window(), kTimerId);
  running_ = false;
}

void MessageTimerTickSource::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  // A WM_TIMER already taken from the queue when the timer was killed must not tick.
  if (message == WM_TIMER && wParam == kTimerId && running_ && onTick) onTick();
}

bool HighResolutionTickSource::start(int milliseconds) {
  stop();
  // Ticks are messages to the source's window: without it they would go nowhere.
  if (window() == nullptr) return false;
  // Timer-queue timers wait on the system clock, 15.6 ms by default; 1 ms while auto-play runs.
  timeBeginPeriod(1);
  const auto period = static_cast<DWORD>(milliseconds);
  if (!CreateTimerQueueTimer(&timer_, nullptr, onTimer, this, period, period,
                             WT_EXECUTEINTIMERTHREAD)) {
    timer_ = nullptr;
    timeEndPeriod(1);
    return false;
  }
  return true;
}

void HighResolutionTickSource::stop() {
  if (timer_ != nullptr) {
    // INVALID_HANDLE_VALUE waits for a callback in progress, so none runs after this returns.
    // The callback only posts a message, so waiting here cannot deadlock the GUI thread.
    DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
    timer_ = nullptr;
    timeEndPeriod(1);
  }
  // A tick message still in the queue belongs to the old start and is dropped when it arrives.
  ++generation_;
  pending_ = false;
  owed_ = false;
}

void CALLBACK HighResolutionTickSource::onTimer(void* self, BOOLEAN) {
  static_cast<HighResolutionTickSource*>(self)->postTick();
}

// Runs on the timer's pool thread, and on the GUI thread for an owed tick.
void HighResolutionTickSource::postTick() {
  if (pending_.exchange(true)) {
    owed_ = true;  // the GUI thread has not finished the last one yet
    return;
  }
  if (!PostMessageW(window(), kTickMessage, generation_.load(), 0)) pending_ = false;
}

void HighResolutionTickSource::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message != kTickMessage) return;
  const unsigned generation = generation_.load();
  if (static_cast<unsigned>(wParam) != generation) return;
  if (onTick) onTick();
  // A handler that restarted or stopped the timer has already reset the state for the new start.
  if (generation_.load() != generation) return;
  pending_ = false;
  // Posted messages are taken before input and painting, so an owed tick posted while those wait
  // would starve them; the next period's tick comes soon enough.
  const bool othersWaiting = HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT | QS_HOTKEY)) != 0;
  if (owed_.exchange(false) && !othersWaiting) postTick();
}

}  // namespace autoplayer::win32
