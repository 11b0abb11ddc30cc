// Auto-play timer ticks delivered on the GUI thread, from SetTimer or from a high-resolution timer.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>

#include "platform/periodic_timer.h"

namespace autoplayer::win32 {

// A tick source that calls onTick on the thread that created it. Each source owns a message-only
// window on that thread, so ticks are ordinary window messages: they never interrupt a running
// handler, and a handler runs to its end before the next tick. Without that window (the system
// refused it) every start fails.
class Win32TickSource : public TickSource {
 public:
  Win32TickSource();
  ~Win32TickSource() override;
  Win32TickSource(const Win32TickSource&) = delete;
  Win32TickSource& operator=(const Win32TickSource&) = delete;

  std::function<void()> onTick;

 protected:
  HWND window() const { return window_; }
  virtual void handleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_ = nullptr;
};

// SetTimer. The system raises periods below 10 ms to 10 ms, paces ticks by its own clock
// granularity, and produces WM_TIMER only when no other message is waiting.
class MessageTimerTickSource : public Win32TickSource {
 public:
  ~MessageTimerTickSource() override { stop(); }
  bool start(int milliseconds) override;
  void stop() override;

 private:
  void handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool running_ = false;
};

// A timer-queue timer with 1 ms system timer resolution while it runs. Its pool thread posts a
// tick message to the GUI thread only when none is pending, so a slow handler makes ticks
// coalesce instead of piling up. As with WM_TIMER, periods that end while a handler runs are owed
// one tick, delivered as soon as the handler returns, unless input or painting is waiting: those
// go first, so that F4, Esc and the window itself stay responsive at any speed.
class HighResolutionTickSource : public Win32TickSource {
 public:
  ~HighResolutionTickSource() override { stop(); }
  bool start(int milliseconds) override;
  void stop() override;

 private:
  static void CALLBACK onTimer(void* self, BOOLEAN);
  void postTick();
  void handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  HANDLE timer_ = nullptr;
  // Start number of the running timer; tick messages of an earlier start are dropped.
  std::atomic<unsigned> generation_{0};
  std::atomic<bool> pending_{false};  // a tick message is queued or being handled
  std::atomic<bool> owed_{false};     // a period ended while one was pending
};

enum class TickSourceKind { kMessageTimer, kHighResolution };

std::unique_ptr<Win32TickSource> makeTickSource(TickSourceKind kind);

}  // namespace autoplayer::win32
