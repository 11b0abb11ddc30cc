// The checks before a run's clicks. They use only what the run read when it started (gameRect,
// the monitors) and one look at the window under each point, so that a click costs little more
// than the click itself.
#include "autoplay/run_clicks.h"

#include "autoplay/click_output.h"
#include "platform/screen_geometry.h"

namespace autoplayer {
namespace {

bool placementHolds(const ProgramState& state, Desktop& desktop, std::span<const TilePoint> cells) {
  const ClickGuard& guard = state.clickGuard;
  if (guard.kind != ClickGuard::kGameWindow) return true;
  if (!gameWindowStays(state, desktop)) return false;
  for (const TilePoint cell : cells) {
    const ScreenPoint p = screenPointOf(state, cell);
    if (!contains(state.gameRect, p.x, p.y) || !contains(guard.desk, p.x, p.y)) return false;
  }
  return true;
}

bool covered(const ProgramState& state, Desktop& desktop, ScreenPoint p) {
  const ClickGuard& guard = state.clickGuard;
  switch (guard.kind) {
    case ClickGuard::kNone:
      break;
    case ClickGuard::kGameWindow:
      return desktop.windowAt(guard.space(), p.x, p.y) != guard.window;
    case ClickGuard::kWholeScreen:
      return desktop.isOwnWindow(desktop.windowAt(0, p.x, p.y));
  }
  return false;
}

}  // namespace

ClickOutcome clickCells(const ProgramState& state, Platform& platform,
                        std::span<const TilePoint> cells) {
  if (!placementHolds(state, platform.desktop, cells)) return ClickOutcome::kLeftTheGame;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) platform.sleeper.sleep(kPairPauseMs);
    if (covered(state, platform.desktop, screenPointOf(state, cells[i])))
      return ClickOutcome::kCovered;
    clickCell(state, platform.mouse, cells[i]);
  }
  return ClickOutcome::kClicked;
}

bool gameWindowStays(const ProgramState& state, Desktop& desktop) {
  const ClickGuard& guard = state.clickGuard;
  if (guard.kind != ClickGuard::kGameWindow) return true;
  GameRect now;
  return desktop.windowRect(guard.window, now) && now == state.gameRect;
}

bool anyTileCovered(const ProgramState& state, Desktop& desktop) {
  for (int n = 1; n <= TileBoard::kCells; ++n)
    if (state.board.cell(n).typeId != 0 &&
        covered(state, desktop, screenPointOf(state, TileBoard::pointOf(n))))
      return true;
  return false;
}

}  // namespace autoplayer
