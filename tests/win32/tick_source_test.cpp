// Tick sources: ticks on the GUI thread, nothing after a stop, no pile-up behind a slow handler.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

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

TEST(TickSources, ASlowHandlerMakesTicksCoalesceInsteadOfPilingUp) {
  auto source = std::make_unique<HighResolutionTickSource>();
  int ticks = 0;
  source->onTick = [&] { ++ticks; };
  source->start(1);
  Sleep(200);  // about 200 periods pass without a message being handled
  pumpPending();
  // The pending tick, the one owed for the periods missed meanwhile, and at most one more whose
  // period ends while the queue is drained: not one per missed period.
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 3);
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
  desktop.leftClick(0, origin.x + 20, origin.y + 20);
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
