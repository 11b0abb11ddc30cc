// Prints the pairs the auto-player's elimination tick removes from a board, in the order it
// clicks them, for the end-to-end runs to compare with what the stand-in game logged.
//
//   order_predictor < game.log
//
// Input: the stand-in game's event log (or any text) holding a line "board" followed by 11 lines
// of 19 tile types, 0 for an empty cell. Output: one line "AX AY BX BY" per pair, A clicked first,
// until a tick clicks nothing. Exit code 2 when no board is found.
//
// The ticks run on the real eliminateOnePair with a recording double for the mouse. The board's
// type numbers stand in for the ones the classification would learn from the pictures: the game
// draws one picture per type, so both numberings group the same cells and the tick, which only
// compares types for equality, plays the same pairs.
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/click_output.h"
#include "autoplay/elimination_tick.h"
#include "board/program_state.h"
#include "support/fake_desktop.h"

namespace {

using autoplayer::GameRect;
using autoplayer::ProgramState;
using autoplayer::TileBoard;
using autoplayer::TilePoint;

std::optional<std::vector<int>> readBoard(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "board") break;
  }
  if (!in) return std::nullopt;
  std::vector<int> types;
  for (int row = 0; row < autoplayer::kVellomarkRows; ++row) {
    if (!std::getline(in, line)) return std::nullopt;
    std::istringstream numbers(line);
    int type = 0;
    int count = 0;
    while (numbers >> type) {
      if (type < 0) return std::nullopt;
      types.push_back(type);
      ++count;
    }
    if (count != autoplayer::kVellomarkColumns) return std::nullopt;
  }
  return types;
}

// The cell whose click point is (x, y) for a game rectangle at the origin.
std::optional<TilePoint> cellClickedAt(int x, int y) {
  const TileBoard board;
  for (int n = 1; n <= board.cells(); ++n) {
    const TilePoint p = board.pointOf(n);
    if (autoplayer::screenPointOf(GameRect{}, p) == autoplayer::ScreenPoint{x, y}) return p;
  }
  return std::nullopt;
}

}  // namespace

int main() {
  const std::optional<std::vector<int>> types = readBoard(std::cin);
  if (!types) {
    std::fprintf(stderr,
                 "order_predictor: no board of 11 lines of 19 types after a line 'board'\n");
    return 2;
  }

  ProgramState state;
  for (int n = 1; n <= autoplayer::kVellomarkCells; ++n)
    state.board.cell(n).typeId = (*types)[n - 1];

  autoplayer::testing::FakeDesktop desktop;
  // The monitors a run reads when it starts; the clicks are recorded only on them.
  autoplayer::AutoPlayRun run;
  run.guard.desk = desktop.monitors;

  // Each pair is two clicks; a board of 209 cells holds at most 104 pairs, so the bound only
  // guards against a tick that clicks without clearing its model.
  for (int tick = 0; tick <= autoplayer::kVellomarkCells / 2; ++tick) {
    const std::size_t before = desktop.clicks().size();
    if (autoplayer::eliminateOnePair(state, run, desktop.platform) !=
        autoplayer::TickOutcome::kClickedPair)
      break;
    const std::vector<std::pair<int, int>> clicks = desktop.clicks();
    if (clicks.size() != before + 2) {
      std::fprintf(stderr, "order_predictor: a tick made %zu clicks\n", clicks.size() - before);
      return 1;
    }
    const auto a = cellClickedAt(clicks[before].first, clicks[before].second);
    const auto b = cellClickedAt(clicks[before + 1].first, clicks[before + 1].second);
    if (!a || !b) {
      std::fprintf(stderr, "order_predictor: a click hit no cell's click point\n");
      return 1;
    }
    std::printf("%d %d %d %d\n", a->x, a->y, b->x, b->y);
  }
  return 0;
}
