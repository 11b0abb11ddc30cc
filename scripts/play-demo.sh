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

# --- Tools -----------------------------------------------------------------------------------
bash "$repo/scripts/install-deps.sh" windows

# --- Build ------------------------------------------------------------------------------------
say "building the Windows programs in $build"
cd "$repo"
if [ ! -e "$build/build.ninja" ]; then
  cmake --preset mingw
fi
cmake --build "$build" -j2 --target autoplayer standin-game control_window_probe
autoplayer_exe=$build/src/app/autoplayer.exe
game_exe=$build/tools/standin-game/standin-game.exe
probe_exe=$build/tests/win32/control_window_probe.exe

# --- Display and Wine -------------------------------------------------------------------------
started=""
tail_pid=""
cleanup() {
  set +e
  [ -n "$tail_pid" ] && kill "$tail_pid" 2>/dev/null
  for pid in $started; do kill "$pid" 2>/dev/null; done
  for pid in $started; do wait "$pid" 2>/dev/null; done
  command -v autoplayer_wine_cleanup >/dev/null && autoplayer_wine_cleanup
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A $DISPLAY that answers is used; otherwise wine-env.sh starts a private Xvfb.
export AUTOPLAYER_KEEP_DISPLAY=1
set +eu
# shellcheck source=scripts/wine-env.sh
. "$repo/scripts/wine-env.sh" "$build" || { echo "play-demo: wine-env.sh failed" >&2; exit 1; }
set -eu
say "using the display $DISPLAY"

# --- The run ----------------------------------------------------------------------------------
mkdir -p "$out"
out=$(cd "$out" && pwd)
log=$out/game.log
stamped=$out/game-stamped.log
rm -f "$log" "$stamped" "$out/before.png" "$out/after.png"

# The control window opens at (50, 50) and stays on top; at the game's default place (100, 100)
# it would cover the first row of tiles, so the game goes below and to the right of it.
game_args=(--pos 400,300 --log "$log")
[ -n "$seed" ] && game_args+=(--seed "$seed")
say "starting the game: standin-game ${game_args[*]}"
wine "$game_exe" "${game_args[@]}" >"$out/game.out" 2>&1 &
game_pid=$!
started="$started $game_pid"
timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
  { echo "play-demo: the game window did not appear" >&2; exit 1; }

# Every log line with the time it was written, read as it comes (bash's clock, no process per
# line). The reader ends when tail, whose pid is kept, is stopped.
touch "$log"
tail -n +1 -F "$log" 2>/dev/null > >(while IFS= read -r line; do
  printf '%s %s\n' "$EPOCHREALTIME" "$line"
done >"$stamped") &
tail_pid=$!

say "starting the auto-player"
wine "$autoplayer_exe" >"$out/autoplayer.out" 2>&1 &
autoplayer_pid=$!
started="$started $autoplayer_pid"
wine "$probe_exe" wait-window 30000 || { echo "play-demo: the control window did not appear" >&2; exit 1; }
control_xid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$autoplayer_pid" | head -n 1)

# Type the speed into 编辑框2 (client 8,37, 56 x 19) with the keyboard, as a user would.
xdotool mousemove --window "$control_xid" 36 46 click 1
sleep 0.3
xdotool key --delay 40 End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "$speed"
sleep 0.5
shown=$(wine "$probe_exe" text 编辑框2 | tr -d '\r')
[ "$shown" = "$speed" ] ||
  { echo "play-demo: the speed box shows '$shown' after typing $speed" >&2; exit 1; }
echo "speed: $speed ms per pair (the speed box shows $shown, the seconds box $(wine "$probe_exe" text 编辑框1 | tr -d '\r'))"

import -window root "$out/before.png"

# A real click on the instructions label gives a Wine window the keyboard focus, so F4 arrives.
xdotool mousemove --window "$control_xid" 100 110 click 1
sleep 0.3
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
kill "$tail_pid" 2>/dev/null
wait "$tail_pid" 2>/dev/null || true
tail_pid=""
sleep 0.3

pairs=$(grep -c '^remove ' "$log" || true)
tiles=$(awk '$1 == "board" { b = 1; next } b && n < 11 { n++; for (i = 1; i <= NF; i++) t += ($i != 0) }
  END { print t + 0 }' "$log")
wrong=$(awk '$1 == "click" && $5 == "none" { n++ } $1 == "deselect" { n++ } END { print n + 0 }' "$log")
read -r first_click last_remove <<<"$(awk '
  $2 == "click" && first == "" { first = $1 }
  $2 == "remove" { last = $1 }
  END { print (first == "" ? "-" : first), (last == "" ? "-" : last) }' "$stamped")"

say "result"
echo "tiles on the board:        $tiles"
echo "pairs removed:             $pairs"
echo "clicks that missed a tile: $wrong"
echo "board cleared:             ${cleared:-no}"
echo "caption:                   $caption"
if [ "$last_remove" != "-" ]; then
  awk -v f4="$f4_time" -v first="$first_click" -v last="$last_remove" -v pairs="$pairs" 'BEGIN {
    printf "F4 to the first click:     %.3f s\n", first - f4
    printf "F4 to the last removal:    %.3f s\n", last - f4
    printf "pairs per second:          %.1f (from F4), %.1f (from the first click)\n",
      pairs / (last - f4), pairs / (last - first)
  }'
fi
echo "screenshots:               $out/before.png $out/after.png"
echo "game log:                  $log (with times: $stamped)"
[ -n "$cleared" ]
