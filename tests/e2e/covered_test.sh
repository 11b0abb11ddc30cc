#!/bin/bash
# Clicks reach only the game. With this program's own window dragged over the board, F4 does not
# start and nothing is clicked; a topmost window that comes up over part of the board mid-run gets
# no click, and the run stops saying why; once it is gone, F4 finishes the board.
. "$(dirname "$0")/e2e_lib.sh"
GAME_WINDOW_EXE=$6

# move_control_window_to X Y: the control window's client area to screen X, Y.
move_control_window_to() {
  local xid x=$1 y=$2 tries=0
  xid=$(xdotool search --onlyvisible --pid "$autoplayer_pid" | head -n 1)
  [ -n "$xid" ] || fail "no X window for the control window"
  xdotool windowmove "$xid" "$x" "$y"
  until set -- $(probe centre 标签2) && [ "$1" -gt "$x" ] && [ "$1" -lt $((x + 300)) ] &&
    [ "$2" -gt "$y" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && fail "the control window did not move to $x, $y"
    sleep 0.1
  done
}

# wait_for_file_line FILE REGEX: true once a line of FILE matches, within 10 s.
wait_for_file_line() {
  local tenths=100
  until grep -q "$2" "$1" 2>/dev/null; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
  done
}

start_logged_game --seed 7 --pos 400,300
start_autoplayer
set_speed 100

# 1. Our own window over the board's top-left cells.
move_control_window_to 420 500
press_f4
wait_caption covered-not-started 5000 || fail "F4 started under our own window"
sleep 1
expect_eq "$(count_log '^click ')" 0 "clicks with our window over the board"
expect_eq "$(probe text 编辑框2)" 100 "speed after the refused start"
expect_eq "$(probe enabled 编辑框2)" 1 "speed box after the refused start"

# 2. A window that comes up over the right part of the board while the run goes on.
move_control_window_to 0 700
start_run
wait_for_count '^remove ' 10 20 || fail "auto-play did not get going"
cover_log=$work_dir/cover.log
start cover "$GAME_WINDOW_EXE" cover 700 450 560 500 "$(winepath -w "$cover_log")"
wait_for_file_line "$cover_log" '^shown' || fail "the covering window did not come up"
wait_caption covered-stopped 10000 || fail "the run did not stop under the window"
sleep 1
lines=$(wc -l <"$GAME_LOG")
sleep 1
expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines a second after the stop"
! grep -q '^press ' "$cover_log" || fail "the covering window was clicked: $(grep -c '^press ' "$cover_log") presses"
! grep -q '^cleared' "$GAME_LOG" || fail "the board was cleared although it was covered"
check_clicks 1
for control in 编辑框1 编辑框2 滑块条1; do
  expect_eq "$(probe enabled $control)" 1 "$control after the stop"
done
echo "a window over the board stopped the run after $(count_log '^remove ') pairs, with no click on it"

# Still covered, F4 does not start; uncovered, it finishes the board.
press_f4
wait_caption covered-not-started 5000 || fail "F4 started with the window over the board"
kill "$cover_pid"
wait "$cover_pid" 2>/dev/null || true
sleep 0.5
clear_stray_selection
resume_line=$(($(wc -l <"$GAME_LOG") + 1))
start_run "F4 once the window was gone"
finish_run "the uncovered board"
check_clicks "$resume_line"
! grep -q '^press ' "$cover_log" || fail "the covering window was clicked"
echo "uncovered, F4 finished the board"
