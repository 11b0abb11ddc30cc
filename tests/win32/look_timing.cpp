// Measures what a checked run's look at a pair of cells costs: the capture of a two-cell area of
// another program's window, with the capture surface kept (as a run does) and made afresh for
// every capture (as every capture once did). Run it on the system whose figures you want (under
// Wine: scripts/measure-look.sh, which opens the window); it asserts nothing.
//
//   look_timing TITLE [CAPTURES]   the window titled TITLE; captures per measurement, default 500
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "win32/desktop.h"

namespace {

double nowMs() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Two neighbouring 26 x 30 cells, as far apart as a pair side by side on the board.
constexpr int kLeft = 200;
constexpr int kTop = 250;
constexpr int kWidth = 57;
constexpr int kHeight = 30;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: look_timing TITLE [CAPTURES]\n");
    return 2;
  }
  const int captures = argc > 2 ? std::max(10, std::atoi(argv[2])) : 500;
  autoplayer::win32::Win32Desktop desktop;
  // Another process's window: under Wine its pixels come from the X server, as a game's do.
  const autoplayer::WindowHandle handle = desktop.findWindow(argv[1]);
  if (handle == 0) {
    std::fprintf(stderr, "look_timing: no window titled %s\n", argv[1]);
    return 2;
  }

  std::vector<double> kept;
  std::vector<double> fresh;
  for (int i = 0; i < captures; ++i) {
    double start = nowMs();
    const bool keptOk = !desktop.snapshotArea(handle, kLeft, kTop, kWidth, kHeight).empty();
    kept.push_back(nowMs() - start);
    start = nowMs();
    autoplayer::win32::Win32Desktop once;
    const bool freshOk = !once.snapshotArea(handle, kLeft, kTop, kWidth, kHeight).empty();
    fresh.push_back(nowMs() - start);
    if (!keptOk || !freshOk) {
      std::fprintf(stderr, "look_timing: a capture failed\n");
      return 1;
    }
  }
  std::printf(
      "two-cell look (%d x %d px), median of %d: surface kept %.3f ms, made afresh %.3f ms\n",
      kWidth, kHeight, captures, median(kept), median(fresh));
  return 0;
}
