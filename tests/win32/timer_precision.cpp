// Measures the tick rate the auto-play timer achieves for a set of periods, with SetTimer and with
// the high-resolution source, handling messages the way the program's loop does. Run it on the
// system whose figures you want (under Wine: scripts/measure-timer.sh); it asserts nothing.
//
//   timer_precision [SECONDS]   seconds per measurement, default 3 (at least six periods)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "win32/tick_sources.h"

namespace {

using autoplayer::win32::HighResolutionTickSource;
using autoplayer::win32::MessageTimerTickSource;
using autoplayer::win32::Win32TickSource;

double nowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Result {
  int ticks = 0;
  double ticksPerSecond = 0;  // over the intervals between ticks
  double firstTickMs = 0;     // from the start to the first tick
  double longestGapMs = 0;
};

// Pumps messages like GetMessage would, for `seconds`, and times every tick.
Result measure(Win32TickSource& source, int period, double seconds, int workMs) {
  std::vector<double> ticks;
  source.onTick = [&] {
    ticks.push_back(nowMs());
    if (workMs > 0) Sleep(static_cast<DWORD>(workMs));  // a pair's pause between its clicks
  };
  const double start = nowMs();
  source.start(period);
  const double end = start + seconds * 1000.0;
  MSG message;
  while (nowMs() < end) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
      continue;
    }
    const double left = end - nowMs();
    if (left > 0)
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left) + 1, QS_ALLINPUT);
  }
  source.stop();
  Result r;
  r.ticks = static_cast<int>(ticks.size());
  if (!ticks.empty()) r.firstTickMs = ticks.front() - start;
  if (ticks.size() > 1) {
    r.ticksPerSecond =
        1000.0 * static_cast<double>(ticks.size() - 1) / (ticks.back() - ticks.front());
    for (std::size_t i = 1; i < ticks.size(); ++i)
      r.longestGapMs = std::max(r.longestGapMs, ticks[i] - ticks[i - 1]);
  }
  return r;
}

void row(const char* name, int period, int workMs, const Result& r) {
  std::printf("%-16s %6d %6d %9.1f %11.1f %10.1f %10.1f %7d\n", name, period, workMs,
              1000.0 / period, r.ticksPerSecond, r.firstTickMs, r.longestGapMs, r.ticks);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  const int periods[] = {1, 10, 50, 250, 1000};
  std::printf("%-16s %6s %6s %9s %11s %10s %10s %7s\n", "source", "period", "work", "wanted/s",
              "achieved/s", "first(ms)", "maxgap(ms)", "ticks");
  for (int kind = 0; kind < 2; ++kind) {
    for (int period : periods) {
      std::unique_ptr<Win32TickSource> source;
      if (kind == 0)
        source = std::make_unique<MessageTimerTickSource>();
      else
        source = std::make_unique<HighResolutionTickSource>();
      const double duration = std::max(seconds, 6.0 * period / 1000.0);
      row(kind == 0 ? "SetTimer" : "high-resolution", period, 0,
          measure(*source, period, duration, 0));
    }
  }
  // With the 10 ms pause of a pair inside every tick: pairs per second.
  for (int kind = 0; kind < 2; ++kind) {
    for (int period : {1, 10}) {
      std::unique_ptr<Win32TickSource> source;
      if (kind == 0)
        source = std::make_unique<MessageTimerTickSource>();
      else
        source = std::make_unique<HighResolutionTickSource>();
      row(kind == 0 ? "SetTimer" : "high-resolution", period, 10,
          measure(*source, period, seconds, 10));
    }
  }
  return 0;
}
