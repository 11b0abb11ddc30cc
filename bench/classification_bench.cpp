// Speed of turning a snapshot into the board: the first analysis of a run (the empty-cell picture
// still to be learned) and the later ones, next to the plain cell-by-cell analysis.
#include <benchmark/benchmark.h>

#include "board/board_pictures.h"
#include "board/classification.h"
#include "board/plain_analysis.h"
#include "board/program_state.h"

namespace autoplayer {
namespace {

// An 800 x 600 game window with 208 tiles of 30 types. The one empty cell is the last, so the
// first analysis meets every type before it learns what empty looks like: the most work.
std::unique_ptr<ProgramState> gameInPlay() {
  auto state = createProgramState();
  testing::paintWindow(state->screenImage, testing::realisticBoard(30, kVellomarkCells, 2024), 800,
                       600);
  return state;
}

template <void (*Analyse)(ProgramState&)>
void firstAnalysis(benchmark::State& bench) {
  auto state = gameInPlay();
  for (auto _ : bench) {
    state->emptyTileImage.clear();  // a new run: nothing learned yet
    state->typeCounter = 0;
    Analyse(*state);
    benchmark::DoNotOptimize(state->board.cell(kVellomarkCells).typeId);
  }
  if (state->typeCounter != 30 || state->emptyTileImage.empty()) bench.SkipWithError("misread");
}

template <void (*Analyse)(ProgramState&)>
void laterAnalysis(benchmark::State& bench) {
  auto state = gameInPlay();
  Analyse(*state);  // learns the empty-cell picture
  for (auto _ : bench) {
    state->typeCounter = 0;
    Analyse(*state);
    benchmark::DoNotOptimize(state->board.cell(kVellomarkCells).typeId);
  }
  if (state->typeCounter != 30) bench.SkipWithError("misread");
}

void analyseBoardFirst(benchmark::State& bench) {
  firstAnalysis<analyseBoard>(bench);
}
void analyseBoardLater(benchmark::State& bench) {
  laterAnalysis<analyseBoard>(bench);
}
void plainAnalysisFirst(benchmark::State& bench) {
  firstAnalysis<testing::plainAnalyseBoard>(bench);
}
void plainAnalysisLater(benchmark::State& bench) {
  laterAnalysis<testing::plainAnalyseBoard>(bench);
}

BENCHMARK(analyseBoardFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(analyseBoardLater)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainAnalysisFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainAnalysisLater)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace autoplayer
