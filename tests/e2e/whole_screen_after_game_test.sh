#!/bin/bash
# A whole-screen run clicks where it read the cells, the screen's top-left corner, even after a
# run on a titled game window elsewhere: play a titled game, stop, close it, start an untitled
# game at the screen's corner, press F4: it is played, every click on its tile.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300
start_autoplayer
set_speed 50
start_run
wait_for_count '^remove ' 5 15 || fail "the titled game was not played"
press_f4
wait_caption stopped 10000 || fail "F4 did not stop the run on the titled game"
kill "$game_pid"
wait "$game_pid" 2>/dev/null

start_logged_game --untitled --pos 0,0 --seed 5
expect_eq "$(window_rect)" "0 0 800 600" "untitled game window rectangle"
# At its start-up place the control window would cover cells of rows 1 to 4.
move_control_window_away
set_speed 10
start_run "F4 on the untitled game"
finish_run "the untitled game"
expect_full_board_in_engine_order "pairs removed from the untitled game"
echo "whole screen after a titled game: 104 pairs clicked at the screen's corner"
