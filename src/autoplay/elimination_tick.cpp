// The elimination tick: one pair per timer period, from the planned order or a row-major scan of
// the board model.
#include "autoplay/elimination_tick.h"

#include "autoplay/click_output.h"
#include "autoplay/pair_search.h"
#include "link/link_test.h"
#include "platform/screen_geometry.h"

namespace autoplayer {
namespace {

// A run started by F4 on a found game window only clicks while that window is where it was at
// the start and both points of the pair land inside it and on one of the monitors. Otherwise the
// clicks would go to whatever window now lies under them.
bool pairStaysInGame(const ProgramState& state, Desktop& desktop, TilePoint a, TilePoint b) {
  if (state.guardedWindow == 0) return true;
  GameRect now;
  if (!desktop.windowRect(state.guardedWindow, now) || !(now == state.gameRect)) return false;
  const ScreenRect desk = desktop.virtualScreenRect(state.guardedWindow);
  for (TilePoint cell : {a, b}) {
    const ScreenPoint p = screenPointOf(state.gameRect, cell, state.boardOffset);
    if (!contains(now, p.x, p.y) || !contains(desk, p.x, p.y)) return false;
  }
  return true;
}

// The next planned pair, checked against the model once more: pairs whose tiles are gone are
// passed over; a pair that no longer links leaves this tick to the row-major rule (the model
// and the plan only part if the plan was made on another board).
std::optional<TilePair> nextPlannedPair(const TileBoard& board, PlannedOrder& plan) {
  for (; plan.next < plan.pairs.size(); ++plan.next) {
    const TilePair& p = plan.pairs[plan.next];
    const std::int32_t type = board.at(p.first).typeId;
    if (type == 0 || board.at(p.second).typeId != type) continue;
    if (!canLink(board, p.first, p.second)) return std::nullopt;
    return p;
  }
  return std::nullopt;
}

}  // namespace

TickOutcome eliminateOnePair(ProgramState& state, Platform& platform) {
  std::optional<TilePair> pair = nextPlannedPair(state.board, state.plan);
  if (!pair) pair = firstLinkablePair(state.board);
  if (!pair) return TickOutcome::kNothingLinkable;
  if (!pairStaysInGame(state, platform.desktop, pair->first, pair->second))
    return TickOutcome::kLeftTheGame;
  // A guarded run's rectangle was read in its game window's space; any other run's in our own.
  clickPair(state.gameRect, state.boardOffset, state.guardedWindow, platform, pair->first,
            pair->second);
  state.board.at(pair->first).typeId = 0;
  state.board.at(pair->second).typeId = 0;
  return TickOutcome::kClickedPair;
}

}  // namespace autoplayer
