#!/bin/bash
# End-to-end speed of the auto-player under Wine: for each speed (ms per pair typed into the speed
# box) it clears a full board of the stand-in game (208 tiles, 104 pairs) a few times and reports
# the time from F4 to the first click and to the last removal, and the pairs per second, beside
# the ceiling set by the speed and by the 10 ms pause inside every pair (100 pairs per second).
# A benchmark to read, not a test: it fails only when a run does not clear its board.
#
#   scripts/e2e-speed.sh [--speeds "1 10 50"] [--runs 3] [--seed N]
#
# Needs the Windows build in build/mingw (built here if missing: autoplayer, standin-game and the
# control window probe). Uses $DISPLAY when that answers, otherwise a private Xvfb (from :71);
# the Wine prefix is build/mingw/wineprefix (scripts/wine-env.sh).
#
# Times come from the game's event log, read as it is written with `tail -F` and stamped with
# bash's clock on arrival; F4's time is taken just before xdotool sends the key. Both carry a few
# milliseconds of delivery delay.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build/mingw
speeds="1 10 50"
runs=3
seed=1

while [ $# -gt 0 ]; do
  case $1 in
    --speeds) speeds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    -h | --help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "e2e-speed: unknown option $1" >&2; exit 2 ;;
  esac
done

cd "$repo"
bash scripts/install-deps.sh windows >&2
[ -e "$build/build.ninja" ] || cmake --preset mingw >/dev/null
cmake --build "$build" -j2 --target autoplayer standin-game control_window_probe >/dev/null
autoplayer_exe=$build/src/app/autoplayer.exe
game_exe=$build/tools/standin-game/standin-game.exe
probe_exe=$build/tests/win32/control_window_probe.exe

started=""
tail_pid=""
work=$(mktemp -d)
stop_programs() {
  if [ -n "$tail_pid" ]; then
    kill "$tail_pid" 2>/dev/null || true
    wait "$tail_pid" 2>/dev/null || true
  fi
  tail_pid=""
  for pid in $started; do kill "$pid" 2>/dev/null || true; done
  for pid in $started; do wait "$pid" 2>/dev/null || true; done
  started=""
}
cleanup() {
  set +e
  stop_programs
  command -v autoplayer_wine_cleanup >/dev/null && autoplayer_wine_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A $DISPLAY that answers is used; otherwise wine-env.sh starts a private Xvfb.
export AUTOPLAYER_KEEP_DISPLAY=1
set +eu
# shellcheck source=scripts/wine-env.sh
. "$repo/scripts/wine-env.sh" "$build" || { echo "e2e-speed: wine-env.sh failed" >&2; exit 1; }
set -eu

probe() { wine "$probe_exe" "$@" | tr -d '\r'; }

# run_once SPEED: clears one board; writes "F4_TO_FIRST F4_TO_LAST PAIRS WRONG STEADY_RATE" to
# $work/run. It runs in this shell, so the cleanup knows every program it started.
run_once() {
  local speed=$1 log=$work/game.log stamped=$work/stamped.log
  rm -f "$log" "$stamped"
  touch "$log"
  tail -n +1 -F "$log" 2>/dev/null > >(while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line"
  done >"$stamped") &
  tail_pid=$!

  # The game lies clear of the control window, which opens at (50, 50) and stays on top.
  wine "$game_exe" --seed "$seed" --pos 400,300 --log "$log" >"$work/game.out" 2>&1 &
  local game_pid=$!
  started="$started $game_pid"
  timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
    { echo "e2e-speed: the game window did not appear" >&2; return 1; }
  wine "$autoplayer_exe" >"$work/autoplayer.out" 2>&1 &
  started="$started $!"
  probe wait-window 30000 || { echo "e2e-speed: the control window did not appear" >&2; return 1; }
  probe set-text 编辑框2 "$speed"
  [ "$(probe text 编辑框2)" = "$speed" ] || { echo "e2e-speed: the speed was not set" >&2; return 1; }

  # A real click on the instructions label gives a Wine window the keyboard focus for F4.
  read -r x y <<<"$(probe centre 标签2)"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  local f4=$EPOCHREALTIME
  xdotool key F4
  local tenths=$((600 + 104 * speed * 3 / 100))
  until grep -q '^cleared' "$log"; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || { echo "e2e-speed: the board was not cleared at $speed ms" >&2; return 1; }
    sleep 0.1
  done
  sleep 0.3
  stop_programs
  awk -v f4="$f4" '
    $2 == "click" { if (first == "") first = $1; if ($6 == "none") wrong++ }
    $2 == "deselect" { wrong++ }
    $2 == "remove" { if (firstRemove == "") firstRemove = $1; last = $1; pairs++ }
    END {
      printf "%.3f %.3f %d %d %.1f\n", first - f4, last - f4, pairs, wrong + 0,
        (pairs > 1 ? (pairs - 1) / (last - firstRemove) : 0)
    }' "$stamped" >"$work/run"
}

echo "Full board, seed $seed: 208 tiles, 104 pairs; $runs run(s) per speed; display $DISPLAY"
printf '%-8s %-4s %-16s %-17s %-14s %-16s %-10s %s\n' "ms/pair" run "F4->1st click s" \
  "F4->last remove s" "pairs/s (F4)" "pairs/s (steady)" "ceiling" "wrong clicks"
results=$work/results
: >"$results"
for speed in $speeds; do
  ceiling=$(awk -v p="$speed" 'BEGIN { c = 1000 / p; if (c > 100) c = 100; printf "%.0f", c }')
  for run in $(seq 1 "$runs"); do
    run_once "$speed"
    read -r first last pairs wrong steady <"$work/run"
    [ "$pairs" = 104 ] || { echo "e2e-speed: $pairs pairs removed at $speed ms" >&2; exit 1; }
    rate=$(awk -v p="$pairs" -v t="$last" 'BEGIN { printf "%.1f", p / t }')
    printf '%-8s %-4s %-16s %-17s %-14s %-16s %-10s %s\n' "$speed" "$run" "$first" "$last" \
      "$rate" "$steady" "$ceiling" "$wrong"
    echo "$speed $first $last $rate $steady $wrong" >>"$results"
  done
done

echo
echo "Medians per speed:"
printf '%-8s %-16s %-17s %-14s %-16s %s\n' "ms/pair" "F4->1st click s" "F4->last remove s" \
  "pairs/s (F4)" "pairs/s (steady)" "ms per pair (steady)"
for speed in $speeds; do
  awk -v s="$speed" '$1 == s' "$results" | awk '
    function median(col,   i, j, n, v, t) {
      n = 0
      for (i = 1; i <= NR; i++) v[++n] = row[i, col]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { for (c = 1; c <= NF; c++) row[NR, c] = $c }
    END {
      printf "%-8s %-16.3f %-17.3f %-14.1f %-16.1f %.1f\n", row[1, 1], median(2), median(3),
        median(4), median(5), 1000 / median(5)
    }'
done
echo
echo "Ceiling: one pair per period and at most 100 pairs per second, since each pair holds a"
echo "10 ms pause between its two clicks; the steady rate counts from the first to the last removal."
