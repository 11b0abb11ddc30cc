// Speed of one elimination tick: the full-scan worst case and a typical board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "autoplay/elimination_tick.h"
#include "link/link_test.h"

namespace autoplayer {
namespace {

class NullDesktop : public Desktop, public Mouse, public Sleeper {
 public:
  WindowHandle findWindow(const std::string&) override { return 0; }
  bool windowRect(WindowHandle, GameRect&) override { return false; }
  bool isMinimised(WindowHandle) override { return false; }
  bool runsElevated(WindowHandle) override { return false; }
  ByteString snapshot(WindowHandle) override { return {}; }
  ByteString snapshotArea(WindowHandle, int, int, int, int) override { return {}; }
  WindowHandle windowAt(CoordinateSpace, int, int) override { return 0; }
  std::vector<ShownWindow> shownWindows(CoordinateSpace) override { return {}; }
  bool isOwnWindow(WindowHandle) override { return false; }
  ScreenRect screenRect() override { return {0, 0, 1280, 1024}; }
  ScreenRect virtualScreenRect(CoordinateSpace) override { return {0, 0, 1280, 1024}; }
  bool leftClick(CoordinateSpace, const ScreenRect&, int x, int y) override {
    cursor = ScreenPoint{x, y};
    return true;
  }
  std::optional<ScreenPoint> cursorPosition(CoordinateSpace) override { return cursor; }
  void sleep(int) override {}
  ScreenPoint cursor;
  SteadyClock clock;
  Platform platform{*this, *this, *this, clock};
};

bool anyPairLinks(const TileBoard& board) {
  for (int n = 1; n <= kVellomarkCells; ++n)
    for (int m = n + 1; m <= kVellomarkCells; ++m)
      if (board.cell(n).typeId != 0 && board.cell(n).typeId == board.cell(m).typeId &&
          canLink(board, board.pointOf(n), board.pointOf(m)))
        return true;
  return false;
}

// 208 tiles of 30 types and one empty corner; neighbours never share a type, so nothing links
// and every tick scans every tile and every partner.
TileBoard fullBoardWhereNothingLinks() {
  TileBoard board;
  for (int y = 1; y <= kVellomarkRows; ++y)
    for (int x = 1; x <= kVellomarkColumns; ++x) board.at({x, y}).typeId = (x + 2 * y) % 30 + 1;
  board.at({19, 11}).typeId = 0;
  if (anyPairLinks(board)) std::abort();
  return board;
}

// A board as play starts: 208 tiles, 30 types in pairs, shuffled.
TileBoard typicalBoard() {
  std::vector<int> types;
  for (int i = 0; i < 104; ++i) types.insert(types.end(), 2, i % 30 + 1);
  std::mt19937 random(7);
  std::shuffle(types.begin(), types.end(), random);
  TileBoard board;
  for (int n = 1; n <= 208; ++n) board.cell(n).typeId = types[n - 1];
  return board;
}

void runTicks(benchmark::State& bench, const TileBoard& board) {
  ProgramState state;
  state.board = board;
  NullDesktop desktop;
  // No guard: the null desktop has no windows to keep the clicks to.
  AutoPlayRun run;
  for (auto _ : bench) {
    eliminateOnePair(state, run, desktop.platform);
    // Put back a pair the tick may have cleared, so every iteration sees the same board.
    for (int n = 1; n <= kVellomarkCells; ++n) state.board.cell(n).typeId = board.cell(n).typeId;
    benchmark::ClobberMemory();
  }
}

void BM_TickFullBoardNothingLinks(benchmark::State& bench) {
  runTicks(bench, fullBoardWhereNothingLinks());
}
BENCHMARK(BM_TickFullBoardNothingLinks);

void BM_TickTypicalBoard(benchmark::State& bench) {
  runTicks(bench, typicalBoard());
}
BENCHMARK(BM_TickTypicalBoard);

}  // namespace
}  // namespace autoplayer
