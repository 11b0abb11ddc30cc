// Where a run has left the mouse cursor lately, so that a cursor found anywhere else tells that
// the user's hand is on the mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/desktop.h"

namespace autoplayer {

class CursorTrail {
 public:
  // How far from a place the cursor may read and still be there: an absolute input point is sent
  // in 65536ths of the desktop, and on a scaled display the cursor is kept in physical pixels, so
  // a point can read back a pixel off.
  static constexpr int kSlackPx = 2;
  // How long a place the run left stays its own. Under Wine the pointer's moves reach the system
  // through the message loop of the window under the pointer, so a move of an earlier click can
  // land after the run's latest one (seen 15 ms late with the game busy drawing); on Windows the
  // cursor is where the last click put it.
  static constexpr std::int64_t kLateMoveMs = 500;

  // A trail that watches nothing: every cursor is where it was left.
  CursorTrail() = default;

  // Starts watching at `nowMs` from where the user has the cursor, or from the first place the
  // run leaves it when it could not be read.
  void startAt(std::optional<ScreenPoint> cursor, std::int64_t nowMs);
  // The run put the cursor at `point` (a click of its own) at `nowMs`.
  void leftAt(ScreenPoint point, std::int64_t nowMs);

  bool watched() const { return watched_; }
  // Whether a cursor read at `point` at `nowMs` is where the run left it: at the last place, or
  // at one it left no longer than kLateMoveMs ago.
  bool isWhereLeft(ScreenPoint point, std::int64_t nowMs) const;

 private:
  bool watched_ = false;
  std::vector<std::pair<ScreenPoint, std::int64_t>> places_;  // oldest first, with their times
};

}  // namespace autoplayer
