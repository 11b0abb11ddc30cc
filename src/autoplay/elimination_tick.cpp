// The elimination tick: one pair per timer period, from the planned order or a row-major scan of
// the board model.
#include "autoplay/elimination_tick.h"

#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"
#include "link/link_test.h"

namespace autoplayer {

TickOutcome eliminateOnePair(ProgramState& state, Platform& platform) {
  // A planned pair that no longer links leaves this tick to the row-major rule (the model and
  // the plan only part if the plan was made on another board).
  std::optional<TilePair> pair = nextPlannedPair(state.board, state.plan);
  if (pair && !canLink(state.board, pair->first, pair->second)) pair.reset();
  if (!pair) pair = firstLinkablePair(state.board);
  if (!pair) return TickOutcome::kNothingLinkable;
  const TilePoint cells[] = {pair->first, pair->second};
  switch (clickCells(state, platform, cells)) {
    case ClickOutcome::kClicked:
      break;
    case ClickOutcome::kLeftTheGame:
      return TickOutcome::kLeftTheGame;
    case ClickOutcome::kCovered:
      return TickOutcome::kCovered;
  }
  state.board.at(pair->first).typeId = 0;
  state.board.at(pair->second).typeId = 0;
  return TickOutcome::kClickedPair;
}

}  // namespace autoplayer
