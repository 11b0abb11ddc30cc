#!/bin/bash
# The mouse stays the user's. A pointer moved on the X display during a run, as a hand would move
# it, stops the run with the caption saying why and no click after the move: the pointer stays
# where the hand left it. That holds for runs checked against the picture or not, on the game
# window and on the whole screen; the run's own clicks, even at 1 ms a pair, never stop it.
. "$(dirname "$0")/e2e_lib.sh"

# move_like_a_hand X Y: the pointer to X, Y in a few steps, about 20 ms apart, as a hand drags it.
move_like_a_hand() {
  local x0 y0
  read -r x0 y0 <<<"$(mouse_location)"
  xdotool mousemove $(((3 * x0 + $1) / 4)) $(((3 * y0 + $2) / 4)) sleep 0.02 \
    mousemove $(((x0 + $1) / 2)) $(((y0 + $2) / 2)) sleep 0.02 mousemove "$1" "$2"
}

# stop_by_hand WHAT X Y: moves the pointer to X, Y during the run WHAT; the run must stop with
# the caption, leave the pointer there and click no more.
stop_by_hand() {
  local what=$1 x=$2 y=$3 lines
  move_like_a_hand "$x" "$y"
  wait_caption mouse-moved 5000 || fail "moving the mouse did not stop $what"
  sleep 1
  lines=$(wc -l <"$GAME_LOG")
  sleep 1
  expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines a second after $what stopped"
  # Every click puts the pointer on its cell: still at the hand's point, none came after the move.
  expect_eq "$(mouse_location)" "$x $y" "pointer after $what stopped"
  expect_eq "$(probe enabled 编辑框2)" 1 "speed box after $what stopped"
  ! grep -q '^cleared' "$GAME_LOG" || fail "the board was cleared although the mouse moved"
  echo "$what: the hand stopped it after $(count_log '^remove ') pairs"
}

start_logged_game --seed 7 --pos 400,300
start_autoplayer
read -r left top _ <<<"$(window_rect)"

# 1. Unchecked, on the game window: the hand moves onto the game, above its board.
set_speed 50
start_run
wait_for_count '^remove ' 10 20 || fail "the unchecked run did not get going"
stop_by_hand "the unchecked run" $((left + 400)) $((top + 100))
check_clicks 1

# 2. Checked against the picture, at 1 ms a pair.
clear_stray_selection
click_control 选择框3
set_speed 1
start_run "F4 for the checked run"
wait_for_count '^remove ' 25 20 || fail "the checked run did not get going"
stop_by_hand "the checked run" $((left + 300)) $((top + 60))
check_aim

# 3. Unchecked at 1 ms to the end of the board: the run's own clicks never stop it.
clear_stray_selection
click_control 选择框3
resume_line=$(($(wc -l <"$GAME_LOG") + 1))
start_run "F4 for the rest of the board"
finish_run "the rest of the board"
check_clicks "$resume_line"
echo "the rest of the board at 1 ms: the run's own clicks did not stop it"

# 4. The whole screen: an untitled game at the screen's corner.
kill "$game_pid"
wait "$game_pid" 2>/dev/null
start_logged_game --untitled --pos 0,0 --seed 5
move_control_window_away
set_speed 50
start_run "F4 on the untitled game"
wait_for_count '^remove ' 10 20 || fail "the whole-screen run did not get going"
stop_by_hand "the whole-screen run" 400 90
check_clicks 1
