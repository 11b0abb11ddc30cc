// What the board reader costs: finding a 30 x 16 board on a whole 1920 x 1080 screen (a game
// window with its menu and status line, a document window beside it), and reading the board once
// found.
#include <benchmark/benchmark.h>

#include "board/board_finder.h"
#include "board/face_reading.h"
#include "support/painted_board.h"

namespace autoplayer {
namespace {

const BitmapImage& screen() {
  static const BitmapImage picture = [] {
    testing::PaintedScene scene;
    scene.width = 1920;
    scene.height = 1080;
    scene.background = testing::Background::kGradient;
    scene.otherWindow = true;
    testing::PaintedBoard board;
    board.columns = 30;
    board.rows = 16;
    board.pitchX = 37.5;
    board.pitchY = 41.25;
    board.left = 80;
    board.top = 110;
    board.types = testing::pairedTypes(30, 16, 36, 40, 11);
    scene.boards.push_back(board);
    BitmapImage painted;
    testing::paintScene(painted, scene);
    return painted;
  }();
  return picture;
}

void findBoardOnAScreen(benchmark::State& bench) {
  const BitmapImage& picture = screen();
  for (auto _ : bench) benchmark::DoNotOptimize(findBoard(picture));
  const BoardSearch search = findBoard(picture);
  bench.counters["found"] = search.board && search.board->columns == 30 && search.board->rows == 16;
}
BENCHMARK(findBoardOnAScreen)->Unit(benchmark::kMillisecond);

void readFoundBoard(benchmark::State& bench) {
  const BitmapImage& picture = screen();
  const BoardSearch search = findBoard(picture);
  if (!search.board) {
    bench.SkipWithError(search.bestRejected.c_str());
    return;
  }
  for (auto _ : bench) benchmark::DoNotOptimize(readBoardAt(picture, *search.board));
  const BoardReading read = readBoardAt(picture, *search.board);
  bench.counters["tiles"] = read.tiles();
  bench.counters["margin"] = read.margin();
}
BENCHMARK(readFoundBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace autoplayer
