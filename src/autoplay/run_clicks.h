// A run's clicks, kept on the game: what is checked before each click, and the clicking of a pair
// (or of a single cell again) with the pause between its clicks.
#pragma once

#include <functional>
#include <span>

#include "autoplay/click_guard.h"
#include "board/program_state.h"
#include "platform/desktop.h"

namespace autoplayer {

enum class ClickOutcome {
  kClicked,      // every cell was clicked
  kLeftTheGame,  // the game window moved, changed size or closed, or a point would fall outside
                 // it or off every monitor: nothing was clicked
  kCovered,      // a window other than the game lies over a point: that click and every later
                 // one were not sent
  kRefused,      // the system took fewer input events than it was given (a secure desktop,
                 // input blocked): that click and every later one were not sent
  kMouseMoved,   // the cursor was not where the run left it: the user moved the mouse, and that
                 // click and every later one were not sent
};

// Clicks `cells` in order, kPairPauseMs apart, for a run on `state` as its guard allows:
// - a run bound to the game window clicks only while the window is where it was when the run
//   started, every point inside it and on a monitor, and the window at each point the game's;
// - a whole-screen run never clicks a point on one of this program's own windows, nor off the
//   monitors;
// - the test button's run clicks wherever gameRect points.
// The placement is checked before the first click, the cursor and the window at each point right
// before its own click, so that a hand on the mouse or a window that comes up in the pause stops
// the second click. Each click sent moves the guard's cursor to its point. `inPause`, when given,
// is done in each pause, which lasts kPairPauseMs all the same (longer only when `inPause` takes
// longer).
ClickOutcome clickCells(const ProgramState& state, ClickGuard& guard, Platform& platform,
                        std::span<const TilePoint> cells,
                        const std::function<void()>& inPause = {});

// Whether the run's game window, if it is bound to one, is still where it was when the run
// started; always true for the other runs.
bool gameWindowStays(const ProgramState& state, const ClickGuard& guard, Desktop& desktop);

// Whether a run about to start would find a tile of its board covered: the click point of some
// cell holding a tile under a window other than the game (for a whole-screen run, under one of
// this program's own windows). False for the test button's run.
bool anyTileCovered(const ProgramState& state, const ClickGuard& guard, Desktop& desktop);

}  // namespace autoplayer
