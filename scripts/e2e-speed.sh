#!/bin/bash
# End-to-end speed of the auto-player under Wine: for each speed (ms per pair typed into the speed
# box) it plays a full board of the stand-in game (208 tiles, 104 pairs) a few times and reports
# the time from F4 to the first click and to the last removal, the pairs per second beside the
# ceiling set by the speed and by the 10 ms pause inside every pair (100 pairs per second), the
# clicks per removed pair, the tiles left when the run stopped, and whether the game's board was
# then cleared or stuck (nothing linking; logged by games with --gravity or --shuffle-when-stuck),
# and, from the game's own clock, the time to clear, the game's floor for the run (what its rules
# forced: the waits after removals, the dropped presses made again, and --click-ms per press;
# tools/standin-game/run_floor.awk), and their ratio. Builds given with --exe, and
# the checking box's states, take turns run by run, so that their figures come from one stretch
# of the machine's load.
# A benchmark to read, not a test: it fails only when a run does not end.
#
#   scripts/e2e-speed.sh [--speeds "1 10 50"] [--runs 3] [--seed N] [--checked "off on"]
#                        [--game "GAME OPTIONS"] [--exe NAME=PATH]... [--click-ms MS]
#
#   --checked  按画面核对 unchecked (off), checked (on), or each in turn ("off on"); default off
#   --game     more options for the stand-in game (e.g. "--busy-ms 40 --drop-every 9")
#   --exe      an autoplayer.exe to time, under NAME; repeat to compare builds (default: this one)
#   --click-ms what one press costs in the floor (default 1)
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
checked=off
game_options=""
exes=()
click_ms=1

while [ $# -gt 0 ]; do
  case $1 in
    --speeds) speeds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --checked) checked=$2; shift 2 ;;
    --game) game_options=$2; shift 2 ;;
    --exe) exes+=("$2"); shift 2 ;;
    --click-ms) click_ms=$2; shift 2 ;;
    -h | --help) sed -n '2,28p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "e2e-speed: unknown option $1" >&2; exit 2 ;;
  esac
done

# shellcheck source=scripts/session-lib.sh
. "$repo/scripts/session-lib.sh"
prepare_windows_programs "$repo" || { echo "e2e-speed: could not build or set up Wine" >&2; exit 1; }
[ ${#exes[@]} -gt 0 ] || exes=("this=$AUTOPLAYER_EXE")

# The run is over when the board is cleared or the caption says the run stopped, whichever first.
run_over() {
  grep -q '^cleared' "$1" && return 0
  case $(probe caption) in 已经停止自动点击*) return 0 ;; esac
  return 1
}

# run_once EXE SPEED CHECKED: plays one board; writes
# "F4_TO_FIRST F4_TO_LAST PAIRS WRONG STEADY_RATE CLICKS" to $work_dir/run, the tiles the board
# started with to $work_dir/tiles and "CLEAR_MS FLOOR_MS RATIO CLICKS_PER_PAIR" to
# $work_dir/floor.
run_once() {
  local exe=$1 speed=$2 box=$3 log=$work_dir/game.log stamped=$work_dir/stamped.log
  rm -f "$stamped"
  # The game lies clear of the control window, which opens at (50, 50) and stays on top.
  # shellcheck disable=SC2086
  start_game "$log" --seed "$seed" --pos 400,300 $game_options
  stamp_log "$log" "$stamped"
  # The tiles at the start: the rows after "board", up to the first line that is not one.
  awk '$1 == "board" { on = 1; next } on && $1 ~ /^[0-9]+$/ { for (i = 1; i <= NF; i++) n += $i != 0; next }
       { on = 0 } END { print n + 0 }' "$log" >"$work_dir/tiles"
  AUTOPLAYER_EXE=$exe start_autoplayer
  probe set-text 编辑框2 "$speed"
  [ "$(probe text 编辑框2)" = "$speed" ] || fail "the speed was not set"
  if [ "$box" = on ]; then click_control 选择框3; fi

  click_control 标签2
  sleep 0.2
  local f4=$EPOCHREALTIME
  xdotool key F4
  wait_caption started 10000 || fail "F4 did not start at $speed ms"
  local tenths=$((900 + $(cat "$work_dir/tiles") / 2 * speed * 6 / 100))
  until run_over "$log"; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || fail "the run at $speed ms did not end"
    sleep 0.1
  done
  sleep 0.3
  stop_started
  run_figures "$stamped" "$f4" >"$work_dir/run"
  awk -v click_ms="$click_ms" -f "$repo/tools/standin-game/run_floor.awk" "$log" >"$work_dir/floor"
  case $(grep -E '^(remove|stuck|cleared)' "$log" | tail -n 1) in
    cleared*) echo cleared ;;
    stuck*) echo stuck ;;
    *) echo - ;;
  esac >"$work_dir/ended"
}

echo "Seed $seed (a full 208-tile board unless the game options say otherwise); $runs run(s) per speed; display $DISPLAY"
echo "game options: ${game_options:-none}; a press costs $click_ms ms in the floor"
printf '%-14s %-8s %-4s %-16s %-17s %-14s %-16s %-8s %-12s %-11s %-8s %-13s %-9s %-9s %s\n' \
  build "ms/pair" run "F4->1st click s" "F4->last remove s" "pairs/s (F4)" "pairs/s (steady)" \
  ceiling "clicks/pair" "tiles left" "board" "wrong clicks" "clear ms" "floor ms" "clear/floor"
results=$work_dir/results
: >"$results"
for speed in $speeds; do
  ceiling=$(awk -v p="$speed" 'BEGIN { c = 1000 / p; if (c > 100) c = 100; printf "%.0f", c }')
  for run in $(seq 1 "$runs"); do
    for named in "${exes[@]}"; do
      for box in $checked; do
        name=${named%%=*}/$box
        run_once "${named#*=}" "$speed" "$box"
        read -r first last pairs wrong steady clicks <"$work_dir/run"
        [ "$pairs" -gt 0 ] || { echo "e2e-speed: no pair removed at $speed ms ($name)" >&2; exit 1; }
        rate=$(awk -v p="$pairs" -v t="$last" 'BEGIN { printf "%.1f", p / t }')
        per=$(awk -v c="$clicks" -v p="$pairs" 'BEGIN { printf "%.2f", c / p }')
        left=$(($(cat "$work_dir/tiles") - 2 * pairs))
        read -r clear_ms floor_ms ratio _ <"$work_dir/floor"
        printf '%-14s %-8s %-4s %-16s %-17s %-14s %-16s %-8s %-12s %-11s %-8s %-13s %-9s %-9s %s\n' \
          "$name" "$speed" "$run" "$first" "$last" "$rate" "$steady" "$ceiling" "$per" "$left" \
          "$(cat "$work_dir/ended")" "$wrong" "$clear_ms" "$floor_ms" "$ratio"
        echo "$name $speed $first $last $rate $steady $per $left $wrong $clear_ms $floor_ms $ratio" \
          >>"$results"
      done
    done
  done
done

echo
echo "Medians per build, checking box and speed:"
printf '%-14s %-8s %-16s %-17s %-14s %-16s %-12s %-11s %-9s %-9s %s\n' build "ms/pair" \
  "F4->1st click s" "F4->last remove s" "pairs/s (F4)" "pairs/s (steady)" "clicks/pair" \
  "tiles left" "clear ms" "floor ms" "clear/floor"
for speed in $speeds; do
  for named in "${exes[@]}"; do
    for box in $checked; do
      awk -v n="${named%%=*}/$box" -v s="$speed" '$1 == n && $2 == s' "$results" | awk '
        # Over the runs that have the figure ("-" where a board was not cleared).
        function median(col,   i, j, n, v, t) {
          n = 0
          for (i = 1; i <= NR; i++) if (row[i, col] != "-") v[++n] = row[i, col] + 0
          if (n == 0) return "-"
          for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
          return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        { for (c = 1; c <= NF; c++) row[NR, c] = $c }
        END {
          printf "%-14s %-8s %-16.3f %-17.3f %-14.1f %-16.1f %-12.2f %-11d %-9s %-9s %s\n",
            row[1, 1], row[1, 2], median(3), median(4), median(5), median(6), median(7),
            median(8), median(10), median(11), median(12)
        }'
    done
  done
done
echo
echo "Ceiling: one pair per period and at most 100 pairs per second, since each pair holds a"
echo "10 ms pause between its two clicks; the steady rate counts from the first to the last removal."
echo "Clear and floor are in the game's own milliseconds: clear from the first press to the last"
echo "removal, floor what the game forced (waits after removals, dropped presses made again,"
echo "$click_ms ms a press); clear/floor near 1 means the run lost no time of its own."
