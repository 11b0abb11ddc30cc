// The checks before a run's clicks. They use only what the run read when it started (gameRect,
// the monitors), one look at the window under each point and one at the cursor, so that a click
// costs little more than the click itself.
#include "autoplay/run_clicks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "autoplay/click_output.h"
#include "platform/screen_geometry.h"

namespace autoplayer {
namespace {

// Whether the user moved the cursor since the run last placed it. A cursor that cannot be read
// stops nothing by itself: the system then takes no input from us either, and the click's own
// answer says so.
bool userMovedTheMouse(const ClickGuard& guard, Platform& platform) {
  if (!guard.cursor.watched()) return false;
  const std::optional<ScreenPoint> now = platform.mouse.cursorPosition(guard.space());
  return now && !guard.cursor.isWhereLeft(*now, platform.clock.milliseconds());
}

bool placementHolds(const ProgramState& state, const ClickGuard& guard, Desktop& desktop,
                    std::span<const TilePoint> cells) {
  if (guard.kind == ClickGuard::kNone) return true;
  if (!gameWindowStays(state, guard, desktop)) return false;
  for (const TilePoint cell : cells) {
    const ScreenPoint p = screenPointOf(state, cell);
    if (!contains(guard.desk, p.x, p.y)) return false;
    if (guard.kind == ClickGuard::kGameWindow && !contains(state.gameRect, p.x, p.y)) return false;
  }
  return true;
}

bool covered(const ClickGuard& guard, Desktop& desktop, ScreenPoint p) {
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

// The pause between two clicks, with `inPause` done in it.
void pause(Platform& platform, const std::function<void()>& inPause) {
  if (!inPause) {
    platform.sleeper.sleep(kPairPauseMs);
    return;
  }
  const std::int64_t start = platform.clock.milliseconds();
  inPause();
  const auto spent = static_cast<int>(platform.clock.milliseconds() - start);
  // The clock counts whole milliseconds: when it shows one gone, less than one may have.
  const int rest = spent > 0 ? kPairPauseMs + 1 - spent : kPairPauseMs;
  if (rest > 0) platform.sleeper.sleep(rest);
}

}  // namespace

ClickOutcome clickCells(const ProgramState& state, ClickGuard& guard, Platform& platform,
                        std::span<const TilePoint> cells, const std::function<void()>& inPause) {
  if (!placementHolds(state, guard, platform.desktop, cells)) return ClickOutcome::kLeftTheGame;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) pause(platform, inPause);
    if (userMovedTheMouse(guard, platform)) return ClickOutcome::kMouseMoved;
    const ScreenPoint point = screenPointOf(state, cells[i]);
    if (covered(guard, platform.desktop, point)) return ClickOutcome::kCovered;
    if (!clickCell(state, guard, platform.mouse, cells[i])) return ClickOutcome::kRefused;
    // The run's own move: the next click expects the cursor here.
    guard.cursor.leftAt(point, platform.clock.milliseconds());
  }
  return ClickOutcome::kClicked;
}

bool gameWindowStays(const ProgramState& state, const ClickGuard& guard, Desktop& desktop) {
  if (guard.kind != ClickGuard::kGameWindow) return true;
  GameRect now;
  return desktop.windowRect(guard.window, now) && now == state.gameRect;
}

bool anyTileCovered(const ProgramState& state, const ClickGuard& guard, Desktop& desktop) {
  if (guard.kind == ClickGuard::kNone) return false;
  // Only a point inside a window that may lie over the game can be covered: one above the game
  // window, or for the whole screen one of our own. The window under each such point is then
  // asked for, since a window's shape or transparency can let clicks through.
  std::vector<ScreenRect> over;
  for (const Desktop::ShownWindow& shown : desktop.shownWindows(guard.space())) {
    if (guard.kind == ClickGuard::kGameWindow && shown.window == guard.window) break;
    if (guard.kind == ClickGuard::kGameWindow || desktop.isOwnWindow(shown.window))
      over.push_back(shown.rect);
  }
  for (int n = 1; n <= state.board.cells(); ++n) {
    if (state.board.cell(n).typeId == 0) continue;
    const ScreenPoint p = screenPointOf(state, state.board.pointOf(n));
    const bool underAnother = std::any_of(
        over.begin(), over.end(), [&](const ScreenRect& r) { return contains(r, p.x, p.y); });
    if (underAnother && covered(guard, desktop, p)) return true;
  }
  return false;
}

}  // namespace autoplayer
