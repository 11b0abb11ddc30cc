// What finding the board costs an F4 start: the calibrated read beside the analysis of the
// standard cut alone, on a game at its standard place, on one moved by the frame, and on a
// desktop with no board at all (every offset ranked, the best four read, none kept). "First" is
// the first F4 of a run, with nothing learned and a snapshot just taken; "later" is another F4
// of the same run, the empty-cell picture known.
#include <benchmark/benchmark.h>

#include <random>

#include "board/board_calibration.h"
#include "board/board_pictures.h"
#include "board/classification.h"
#include "board/program_state.h"

namespace autoplayer {
namespace {

// An 800 x 600 game window with 208 tiles of 30 types and its one empty cell last, drawn at
// `offset`.
ByteString gameAt(BoardOffset offset) {
  BitmapImage picture;
  testing::paintWindow(picture, testing::realisticBoard(30, kVellomarkCells, 2024), 800, 600, 24,
                       offset);
  return picture.toBmp();
}

ByteString noise() {
  BitmapImage picture;
  picture.create(1280, 1024, 24);
  std::mt19937 random(5);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1280; ++x) picture.setPixel(x, y, random() & 0x00FFFFFF);
  return picture.toBmp();
}

enum class Snapshot { kStandard, kShifted, kNoBoard };

// Each picture is drawn once, when a benchmark first asks for it.
const ByteString& snapshotOf(Snapshot which) {
  static const ByteString standard = gameAt({});
  static const ByteString shifted = gameAt({9, 7});
  static const ByteString desktop = noise();
  switch (which) {
    case Snapshot::kStandard:
      return standard;
    case Snapshot::kShifted:
      return shifted;
    case Snapshot::kNoBoard:
      break;
  }
  return desktop;
}

template <void (*Read)(ProgramState&)>
void firstRead(benchmark::State& bench, Snapshot which) {
  const ByteString& snapshot = snapshotOf(which);
  for (auto _ : bench) {
    bench.PauseTiming();
    auto state = createProgramState();  // a new run: nothing learned, a fresh snapshot
    state->screenImage.loadFromBmp(snapshot);
    bench.ResumeTiming();
    Read(*state);
    benchmark::DoNotOptimize(state->board.cell(kVellomarkCells).typeId);
  }
}

template <void (*Read)(ProgramState&)>
void laterRead(benchmark::State& bench, Snapshot which) {
  auto state = createProgramState();
  state->screenImage.loadFromBmp(snapshotOf(which));
  Read(*state);  // the run's first F4 learned the empty-cell picture
  for (auto _ : bench) {
    state->typeCounter = 0;  // as after a capture
    Read(*state);
    benchmark::DoNotOptimize(state->board.cell(kVellomarkCells).typeId);
  }
}

void standardCutFirst(benchmark::State& bench, Snapshot which) {
  firstRead<analyseBoard>(bench, which);
}
void calibratedFirst(benchmark::State& bench, Snapshot which) {
  firstRead<calibrateAndAnalyse>(bench, which);
}
void standardCutLater(benchmark::State& bench, Snapshot which) {
  laterRead<analyseBoard>(bench, which);
}
void calibratedLater(benchmark::State& bench, Snapshot which) {
  laterRead<calibrateAndAnalyse>(bench, which);
}

#define AUTOPLAYER_ALL_SNAPSHOTS(read)                                                     \
  BENCHMARK_CAPTURE(read, standard, Snapshot::kStandard)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(read, shifted_9_7, Snapshot::kShifted)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(read, no_board, Snapshot::kNoBoard)->Unit(benchmark::kMillisecond)

AUTOPLAYER_ALL_SNAPSHOTS(standardCutFirst);
AUTOPLAYER_ALL_SNAPSHOTS(calibratedFirst);
AUTOPLAYER_ALL_SNAPSHOTS(standardCutLater);
AUTOPLAYER_ALL_SNAPSHOTS(calibratedLater);

}  // namespace
}  // namespace autoplayer
