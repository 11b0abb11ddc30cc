// How a run keeps its clicks on the game: the kind of run F4 started, the window it is bound to,
// the monitors its clicks may land on and where it left the cursor.
#pragma once

#include "autoplay/cursor_trail.h"
#include "platform/desktop.h"

namespace autoplayer {

// How a run keeps its clicks on the game, chosen when it starts.
struct ClickGuard {
  enum Kind {
    kNone,         // the test button's run: clicks go wherever gameRect points
    kGameWindow,   // F4 found the game window: clicks stop when it moves, closes or is covered,
                   // or a point would fall outside it or off every monitor
    kWholeScreen,  // F4 found no game window: no click lands on this program's own window
  } kind = kNone;
  WindowHandle window = 0;  // kGameWindow: the window the run is bound to
  // All monitors, in the run's coordinate space, read when the run starts and again when the
  // display changes.
  ScreenRect desk;
  // Where the run has left the cursor: where the user had it at F4, then its clicks' points. A
  // cursor found elsewhere before a click was moved by the user, who is taking the mouse back.
  // Not watched in the test button's run.
  CursorTrail cursor;

  // The run's clicks, and gameRect, are in the game window's coordinate space when it is bound
  // to one, and in the program's own otherwise; so are its captures of the game.
  CoordinateSpace space() const { return kind == kGameWindow ? window : 0; }
};

}  // namespace autoplayer
