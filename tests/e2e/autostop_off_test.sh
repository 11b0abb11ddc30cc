#!/bin/bash
# With the auto-stop box unchecked, the timer keeps running on a cleared board: the caption
# still says running and the speed controls stay disabled, yet nothing more is clicked; F4 stops.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 9 --pos 400,300
start_autoplayer
click_control 选择框1
set_speed 10
start_run
wait_for_log '^cleared' 60 || fail "the board was not cleared within 60 s"
lines=$(wc -l <"$GAME_LOG")
# At 10 ms a period, 3 s are hundreds of ticks on an empty model.
sleep 3
wait_caption started 100 || fail "the run stopped although auto-stop is off"
expect_eq "$(probe enabled 编辑框2)" 0 "speed box while the timer runs"
expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines after the clear"
check_clicks
expect_engine_order

press_f4
wait_caption stopped 10000 || fail "F4 did not stop the run"
expect_eq "$(probe enabled 编辑框2)" 1 "speed box after F4"
sleep 1
expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines after the stop"
echo "auto-stop off: the run went on after the clear without a click until F4"
