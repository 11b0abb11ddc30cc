// Clear rate of the planner against row-major play on a fixed suite of random boards.
//
//   clear_rate [--boards N] [--sizes 144,160,176] [--nodes N] [--ms N]
//
// Every board holds 4 tiles of each type (size / 4 types) on cells drawn uniformly from the 209:
// board i of a size shuffles the cell numbers with std::mt19937 seeded from the size and i, and
// the first `size` cells get the tiles, each 4 in a row of the shuffle of one type. Each plan
// is replayed under canLink, and continued in row-major order as a run continues it, before it
// counts. --nodes and --ms replace the default plan budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/pair_search.h"
#include "link/link_test.h"
#include "planner/clearing_plan.h"
#include "platform/clock.h"
#include "support/random_board.h"

namespace autoplayer {
namespace {

constexpr int kTilesPerType = 4;

TileBoard suiteBoard(int size, int index) {
  return testing::randomBoard(
      size, kTilesPerType,
      static_cast<std::uint32_t>(size) * 1'000'003u + static_cast<std::uint32_t>(index));
}

bool isEmpty(const TileBoard& board) {
  for (int n = 1; n <= kVellomarkCells; ++n)
    if (board.cell(n).typeId != 0) return false;
  return true;
}

bool rowMajorClears(TileBoard board) {
  playRowMajorOrder(board);
  return isEmpty(board);
}

// Replays the plan with the link rule itself, then goes on in row-major order as a run does;
// false when a pair of the plan is not a legal move at its turn.
bool replays(TileBoard board, const std::vector<TilePair>& pairs, bool& empties) {
  for (const TilePair& p : pairs) {
    const std::int32_t type = board.at(p.first).typeId;
    if (type == 0 || p.first == p.second || board.at(p.second).typeId != type ||
        !canLink(board, p.first, p.second))
      return false;
    board.at(p.first).typeId = 0;
    board.at(p.second).typeId = 0;
  }
  playRowMajorOrder(board);
  empties = isEmpty(board);
  return true;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

double percent(int count, int of) {
  return of == 0 ? 0 : 100.0 * count / of;
}

struct Options {
  int boards = 1000;
  std::vector<int> sizes{144, 160, 176};
  PlanBudget budget = kDefaultPlanBudget;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (flag == "--boards") {
      options.boards = std::atoi(value.c_str());
      if (options.boards <= 0) return false;
    } else if (flag == "--sizes") {
      options.sizes.clear();
      std::stringstream list(value);
      for (std::string item; std::getline(list, item, ',');) {
        const int size = std::atoi(item.c_str());
        if (size <= 0 || size > kVellomarkCells || size % kTilesPerType != 0) return false;
        options.sizes.push_back(size);
      }
      if (options.sizes.empty()) return false;
    } else if (flag == "--nodes") {
      options.budget.nodes = std::atoll(value.c_str());
    } else if (flag == "--ms") {
      options.budget.milliseconds = std::atoll(value.c_str());
    } else {
      return false;
    }
  }
  return true;
}

int run(const Options& options) {
  std::printf("%d boards a size, %d tiles a type, budget %lld nodes / %lld ms\n", options.boards,
              kTilesPerType, static_cast<long long>(options.budget.nodes),
              static_cast<long long>(options.budget.milliseconds));
  std::printf("%5s %9s %9s %9s %9s %9s %27s %11s\n", "tiles", "row-major", "planner", "proven",
              "proven", "undecided", "planning time, ms        ", "positions");
  std::printf("%5s %9s %9s %9s %9s %9s %9s %9s %9s %11s\n", "", "clears", "clears", "clearable",
              "not", "", "median", "p99", "max", "searched");
  int faults = 0;
  auto fault = [&](int size, int board, const char* what) {
    std::printf("%d tiles, board %d: %s\n", size, board, what);
    ++faults;
  };
  SteadyClock clock;
  for (const int size : options.sizes) {
    int rowMajor = 0, cleared = 0, provenClearable = 0, provenNot = 0, undecided = 0;
    std::int64_t nodes = 0;
    std::vector<double> ms;
    for (int i = 0; i < options.boards; ++i) {
      const TileBoard board = suiteBoard(size, i);
      const bool rowMajorClearsIt = rowMajorClears(board);
      rowMajor += rowMajorClearsIt;
      const auto start = std::chrono::steady_clock::now();
      const ClearingPlan plan = planClearing(board, options.budget, clock);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      nodes += plan.nodes;
      bool empties = false;
      if (!replays(board, plan.pairs, empties)) fault(size, i, "a pair of the plan does not link");
      cleared += empties;
      switch (plan.verdict) {
        case PlanVerdict::kCleared:
          ++provenClearable;
          if (!empties) fault(size, i, "cleared, says the planner, but the plan leaves tiles");
          break;
        case PlanVerdict::kNotClearable:
          ++provenNot;
          if (rowMajorClearsIt)
            fault(size, i, "not clearable, says the planner, yet row-major play clears it");
          break;
        case PlanVerdict::kUndecided:
          ++undecided;
          break;
      }
    }
    const int n = options.boards;
    std::printf("%5d %8.1f%% %8.1f%% %8.1f%% %8.1f%% %8.1f%% %9.2f %9.1f %9.1f %11lld\n", size,
                percent(rowMajor, n), percent(cleared, n), percent(provenClearable, n),
                percent(provenNot, n), percent(undecided, n), percentile(ms, 0.5),
                percentile(ms, 0.99), percentile(ms, 1.0), static_cast<long long>(nodes));
    std::fflush(stdout);
  }
  if (faults == 0) std::printf("every plan replays legally under canLink\n");
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace autoplayer

int main(int argc, char** argv) {
  autoplayer::Options options;
  if (!autoplayer::parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: clear_rate [--boards N] [--sizes 144,160,176] [--nodes N] [--ms N]\n"
                 "(sizes are multiples of 4 up to 208)\n");
    return 2;
  }
  return autoplayer::run(options);
}
