// The elimination tick: one pair per timer period, from the planned order or a row-major scan of
// the board model.
#include "autoplay/elimination_tick.h"

#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"

namespace autoplayer {

TickOutcome eliminateOnePair(ProgramState& state, AutoPlayRun& run, Platform& platform) {
  const std::optional<TilePair> pair =
      pairToPlay(state.board, nextPlannedPair(state.board, run.plan), run.paths);
  if (!pair) return TickOutcome::kNothingLinkable;
  const TilePoint cells[] = {pair->first, pair->second};
  switch (clickCells(state, run.guard, platform, cells)) {
    case ClickOutcome::kClicked:
      break;
    case ClickOutcome::kLeftTheGame:
      return TickOutcome::kLeftTheGame;
    case ClickOutcome::kCovered:
      return TickOutcome::kCovered;
    case ClickOutcome::kRefused:
      return TickOutcome::kRefused;
    case ClickOutcome::kMouseMoved:
      return TickOutcome::kMouseMoved;
  }
  state.board.at(pair->first).typeId = 0;
  state.board.at(pair->second).typeId = 0;
  return TickOutcome::kClickedPair;
}

}  // namespace autoplayer
