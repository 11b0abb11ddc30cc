// Clicking cells of the game at absolute screen points computed from the game's rectangle.
#pragma once

#include "autoplay/click_guard.h"
#include "board/cell_geometry.h"
#include "board/program_state.h"
#include "board/tile_board.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr int kPairPauseMs = 10;

// The screen point of cell p's click point, for a picture taken of gameRect (a window's rectangle,
// or the whole screen's) whose board lies as `layout` says.
ScreenPoint screenPointOf(const GameRect& gameRect, TilePoint p,
                          const BoardLayout& layout = kVellomarkLayout);
// The same for the run in `state`: its gameRect and board layout.
ScreenPoint screenPointOf(const ProgramState& state, TilePoint p);

// Clicks cell p of a run on `state` at its screen point, in the run's coordinate space, with
// nothing checked first; false when the system did not take the click.
bool clickCell(const ProgramState& state, const ClickGuard& guard, Mouse& mouse, TilePoint p);

}  // namespace autoplayer
