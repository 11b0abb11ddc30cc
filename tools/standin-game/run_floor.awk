# The speed of one run against what the game itself forced, from the game's event log:
#
#   awk -f run_floor.awk [-v click_ms=1] game.log
#
# prints "CLEAR_MS FLOOR_MS RATIO CLICKS_PER_PAIR":
#   CLEAR_MS        game time from the first press until the last removal's press is done (that
#                   press's time plus one click's cost); "-" when the board was not cleared
#   FLOOR_MS        what the game's rules forced: each removal's wait until the game takes presses
#                   again ("ready" after it, nothing after the last), plus click_ms for every
#                   press a clear needs (two a pair) and for every dropped press, which had to be
#                   made again
#   RATIO           CLEAR_MS / FLOOR_MS, "-" when not cleared
#   CLICKS_PER_PAIR presses the game got (taken or ignored) per pair removed, "-" with no pair
# Reads the timed log the game writes: "time T" before each press, "ready T" after removals.
BEGIN { if (click_ms == "") click_ms = 1 }
$1 == "time" { now = $2; next }
$1 == "click" || $1 == "ignore" {
  presses++
  if (presses == 1) first = now
  if ($1 == "ignore" && $NF == "dropped") dropped++
  next
}
$1 == "remove" { pairs++; removedAt = now; next }
$1 == "ready" { waits += $2 - removedAt; next }
$1 == "cleared" && pairs > 0 { cleared = 1 }
END {
  floor = waits + click_ms * (2 * pairs + dropped)
  if (cleared) {
    clear = removedAt - first + click_ms
    printf "%d %d %.2f", clear, floor, (floor > 0 ? clear / floor : 0)
  } else {
    printf "- %d -", floor
  }
  if (pairs > 0) printf " %.2f\n", presses / pairs
  else printf " -\n"
}
