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

# shellcheck source=scripts/session-lib.sh
. "$repo/scripts/session-lib.sh"
prepare_windows_programs "$repo" || { echo "e2e-speed: could not build or set up Wine" >&2; exit 1; }

# run_once SPEED: clears one board; writes "F4_TO_FIRST F4_TO_LAST PAIRS WRONG STEADY_RATE" to
# $work_dir/run.
run_once() {
  local speed=$1 log=$work_dir/game.log stamped=$work_dir/stamped.log
  rm -f "$stamped"
  # The game lies clear of the control window, which opens at (50, 50) and stays on top.
  start_game "$log" --seed "$seed" --pos 400,300
  stamp_log "$log" "$stamped"
  start_autoplayer
  probe set-text 编辑框2 "$speed"
  [ "$(probe text 编辑框2)" = "$speed" ] || fail "the speed was not set"

  click_control 标签2
  sleep 0.2
  local f4=$EPOCHREALTIME
  xdotool key F4
  local tenths=$((600 + 104 * speed * 3 / 100))
  until grep -q '^cleared' "$log"; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || fail "the board was not cleared at $speed ms"
    sleep 0.1
  done
  sleep 0.3
  stop_started
  run_figures "$stamped" "$f4" >"$work_dir/run"
}

echo "Full board, seed $seed: 208 tiles, 104 pairs; $runs run(s) per speed; display $DISPLAY"
printf '%-8s %-4s %-16s %-17s %-14s %-16s %-10s %s\n' "ms/pair" run "F4->1st click s" \
  "F4->last remove s" "pairs/s (F4)" "pairs/s (steady)" "ceiling" "wrong clicks"
results=$work_dir/results
: >"$results"
for speed in $speeds; do
  ceiling=$(awk -v p="$speed" 'BEGIN { c = 1000 / p; if (c > 100) c = 100; printf "%.0f", c }')
  for run in $(seq 1 "$runs"); do
    run_once "$speed"
    read -r first last pairs wrong steady <"$work_dir/run"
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
