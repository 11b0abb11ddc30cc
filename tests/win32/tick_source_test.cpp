// Tick sources: ticks on the GUI thread, nothing after a stop, no pile-up behind a slow handler.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui_test_support.h"
#include "win32/desktop.h"
#include "win32/tick_sources.h"

namespace autoplayer::win32::testing {
namespace {

const char* nameOf(TickSourceKind kind) {
  return kind == TickSourceKind::kMessageTimer ? "SetTimer" : "high resolution";
}

constexpr TickSourceKind kKinds[] = {TickSourceKind::kHighResolution,
                                     TickSourceKind::kMessageTimer};

TEST(TickSources, TicksArriveOnTheThreadThatMadeTheSource) {
  for (TickSourceKind kind : kKinds) {
    SCOPED_TRACE(nameOf(kind));
    auto source = makeTickSource(kind);
    int ticks = 0;
    bool otherThread = false;
    const DWORD thread = GetCurrentThreadId();
    source->onTick = [&] {
      ++ticks;
      otherThread = otherThread || GetCurrentThreadId() != thread;
    };
    EXPECT_TRUE(source->start(15));
    EXPECT_TRUE(pumpUntil([&] { return ticks >= 5; }, 5000));
    source->stop();
    EXPECT_FALSE(otherThread);
  }
}

TEST(TickSources, NoTickAfterStopEvenWhenOneWasDueBeforeIt) {
  for (TickSourceKind kind : kKinds) {
    SCOPED_TRACE(nameOf(kind));
    auto source = makeTickSource(kind);
    int ticks = 0;
    source->onTick = [&] { ++ticks; };
    source->start(10);
    Sleep(60);  // ticks fall due while nothing is dispatched
    source->stop();
    pumpFor(150);
    EXPECT_EQ(ticks, 0);
  }
}

TEST(TickSources, RestartingDropsTheOldStartsTicks) {
  auto source = std::make_unique<HighResolutionTickSource>();
  int ticks = 0;
  source->onTick = [&] { ++ticks; };
  source->start(5);
  Sleep(40);            // a tick of the first start is waiting in the queue
  source->start(5000);  // the new period's first tick is far away
  pumpFor(150);
  EXPECT_EQ(ticks, 0);
}

// The tick messages waiting in this thread's queue, taken out undispatched.
std::vector<MSG> takeWaitingTicks() {
  std::vector<MSG> ticks;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_APP, 0xBFFF, PM_REMOVE)) ticks.push_back(message);
  return ticks;
}

bool aTickIsWaiting() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_APP, 0xBFFF, PM_NOREMOVE) != 0;
}

bool aTickWaitsWithin(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (!aTickIsWaiting()) {
    if (GetTickCount64() >= end) return false;
    Sleep(1);
  }
  return true;
}

TEST(TickSources, ASlowHandlerMakesTicksCoalesceInsteadOfPilingUp) {
  constexpr int kPeriod = 200;
  auto source = std::make_unique<HighResolutionTickSource>();
  int ticks = 0;
  source->onTick = [&] { ++ticks; };
  source->start(kPeriod);
  // The thread stalls: the first tick waits, then three more periods pass unhandled.
  ASSERT_TRUE(aTickWaitsWithin(5000));
  Sleep(3 * kPeriod + kPeriod / 2);
  const std::vector<MSG> waiting = takeWaitingTicks();
  ASSERT_EQ(waiting.size(), 1u) << "one message per missed period";
  DispatchMessageW(&waiting.front());
  EXPECT_EQ(ticks, 1);
  // The missed periods are owed one tick, there as the first is done rather than a period later.
  // (A few milliseconds' grace: the timer's own thread may post it instead, just then.)
  EXPECT_TRUE(aTickWaitsWithin(10));
  source->stop();
}

TEST(TickSources, BackToBackTicksLeaveRoomForInput) {
  RecordingWindow window;
  pumpFor(100);
  auto source = std::make_unique<HighResolutionTickSource>();
  int ticks = 0;
  source->onTick = [&] {
    ++ticks;
    Sleep(4);  // longer than the period: every tick ends with another one owed
  };
  source->start(1);
  pumpFor(100);
  const POINT origin = window.clientOrigin();
  Win32Desktop desktop;
  desktop.leftClick(0, desktop.virtualScreenRect(0), origin.x + 20, origin.y + 20);
  EXPECT_TRUE(pumpUntil([&] { return !window.eventsOf(WM_LBUTTONUP).empty(); }, 3000))
      << "the click waited behind the ticks";
  source->stop();
  EXPECT_GT(ticks, 10);
}

TEST(TickSources, FirstTickComesAFullPeriodAfterTheStart) {
  for (TickSourceKind kind : kKinds) {
    SCOPED_TRACE(nameOf(kind));
    auto source = makeTickSource(kind);
    int ticks = 0;
    source->onTick = [&] { ++ticks; };
    source->start(600);
    pumpFor(200);
    EXPECT_EQ(ticks, 0) << "a tick came at once";
    EXPECT_TRUE(pumpUntil([&] { return ticks > 0; }, 5000));
    source->stop();
  }
}

TEST(TickSources, AHandlerThatStopsTheSourceGetsNoFurtherTick) {
  auto source = std::make_unique<HighResolutionTickSource>();
  int ticks = 0;
  source->onTick = [&] {
    ++ticks;
    source->stop();
  };
  source->start(5);
  pumpFor(300);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace autoplayer::win32::testing
