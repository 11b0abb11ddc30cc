#!/bin/bash
# Shows the auto-player at work: builds the Windows programs, runs the stand-in game (a full
# board of 208 tiles) and the auto-player under Wine, types a speed into the speed box, presses
# F4 and waits until the board is cleared. Prints the figures of the run and saves a screenshot
# from before F4 and one from after the clear.
#
#   scripts/play-demo.sh [--speed MS] [--seed N] [--out DIR]
#
#   --speed MS   milliseconds per pair typed into the speed box (default 10)
#   --seed N     the game's board seed (default: the game's own default)
#   --out DIR    where the screenshots go (default build/demo)
#
# On a machine without the tools (Debian, as root) it installs the missing packages first. It uses
# $DISPLAY when that answers, otherwise a private Xvfb (scripts/wine-env.sh, from :71); the
# Wine prefix is build/mingw/wineprefix (scripts/wine-env.sh). Everything it starts is stopped
# at the end, also on failure or Ctrl-C.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build/mingw
speed=10
seed=""
out=$repo/build/demo

usage() {
  sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --speed) speed=${2:-}; shift 2 ;;
    --speed=*) speed=${1#*=}; shift ;;
    --seed) seed=${2:-}; shift 2 ;;
    --seed=*) seed=${1#*=}; shift ;;
    --out) out=${2:-}; shift 2 ;;
    --out=*) out=${1#*=}; shift ;;
    -h | --help) usage ;;
    *) echo "play-demo: unknown option $1" >&2; usage ;;
  esac
done
# The speed box takes at most four characters, digits and "-"; a run needs a period above 0.
case $speed in
  '' | *[!0-9]*) echo "play-demo: --speed takes 1 to 9999 (ms per pair)" >&2; exit 2 ;;
esac
if [ "$speed" -lt 1 ] || [ "$speed" -gt 9999 ]; then
  echo "play-demo: --speed takes 1 to 9999 (ms per pair)" >&2
  exit 2
fi
speed=$((10#$speed))

say() { printf '\n== %s\n' "$*"; }

# --- Tools, build, display and Wine ----------------------------------------------------------
say "building the Windows programs in $build"
# shellcheck source=scripts/session-lib.sh
. "$repo/scripts/session-lib.sh"
prepare_windows_programs "$repo" || { echo "play-demo: could not build or set up Wine" >&2; exit 1; }
say "using the display $DISPLAY"

# --- The run ----------------------------------------------------------------------------------
mkdir -p "$out"
out=$(cd "$out" && pwd)
log=$out/game.log
stamped=$out/game-stamped.log
rm -f "$log" "$stamped" "$out/before.png" "$out/after.png"

# The control window opens at (50, 50) and stays on top; at the game's default place (100, 100)
# it would cover the first row of tiles, so the game goes below and to the right of it.
game_args=(--pos 400,300)
[ -n "$seed" ] && game_args+=(--seed "$seed")
say "starting the game: standin-game ${game_args[*]}"
start_game "$log" "${game_args[@]}"
stamp_log "$log" "$stamped"

say "starting the auto-player"
start_autoplayer
control_xid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$autoplayer_pid" | head -n 1)

# Type the speed into 编辑框2 with the keyboard, as a user would.
click_control 编辑框2
xdotool key --delay 40 End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "$speed"
sleep 0.5
shown=$(probe text 编辑框2)
[ "$shown" = "$speed" ] ||
  { echo "play-demo: the speed box shows '$shown' after typing $speed" >&2; exit 1; }
echo "speed: $speed ms per pair (the speed box shows $shown, the seconds box $(probe text 编辑框1))"

import -window root "$out/before.png"

click_control 标签2
f4_time=$EPOCHREALTIME
xdotool key F4
say "F4 pressed"

# 104 pairs at the chosen period, with a generous margin for a loaded machine.
limit=$((60 + 104 * speed * 2 / 1000))
cleared=""
for _ in $(seq 1 $((limit * 10))); do
  if grep -q '^cleared' "$log"; then
    cleared=yes
    break
  fi
  kill -0 "$autoplayer_pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
caption=$(xdotool getwindowname "$control_xid")
import -window root "$out/after.png"
stop_started

tiles=$(awk '$1 == "board" { b = 1; next } b && n < 11 { n++; for (i = 1; i <= NF; i++) t += ($i != 0) }
  END { print t + 0 }' "$log")
read -r first_click last_remove pairs wrong steady _ <<<"$(run_figures "$stamped" "$f4_time")"

say "result"
echo "tiles on the board:        $tiles"
echo "pairs removed:             $pairs"
echo "clicks that missed a tile: $wrong"
echo "board cleared:             ${cleared:-no}"
echo "caption:                   $caption"
if [ "$last_remove" != "-" ]; then
  echo "F4 to the first click:     $first_click s"
  echo "F4 to the last removal:    $last_remove s"
  awk -v pairs="$pairs" -v last="$last_remove" -v steady="$steady" 'BEGIN {
    printf "pairs per second:          %.1f (from F4), %.1f (from the first removal)\n",
      pairs / last, steady
  }'
fi
echo "screenshots:               $out/before.png $out/after.png"
echo "game log:                  $log (with times: $stamped)"
[ -n "$cleared" ]
