#!/bin/bash
# A board on which the row-major order dead-ends while another order clears it. With the
# planning box off the auto-player stops with the tiles the row-major rule leaves, pair for pair
# in the elimination tick's order; with the box on it clears the board, every click on its tile.
. "$(dirname "$0")/e2e_lib.sh"

board=$(cd "$(dirname "$0")/boards" && pwd)/row_major_dead_end.txt

start_logged_game --board "$board" --pos 400,300
start_autoplayer
# Slow enough that the running caption lasts until the probe sees it.
set_speed 300
start_run "F4 with the planning box off"
wait_caption stopped 20000 || fail "auto-stop did not end the unplanned run"
sleep 1
check_clicks
expect_engine_order
expect_eq "$(count_log '^remove ')" 3 "pairs removed in row-major order"
expect_eq "$(tiles_left | wc -l)" 50 "tiles left by the row-major order"
! grep -q '^cleared' "$GAME_LOG" || fail "the unplanned run cleared the board"
echo "planning box off: 3 pairs in the tick's order, 50 tiles left, as the row-major rule predicts"

kill "$game_pid"
wait "$game_pid" 2>/dev/null
start_logged_game --board "$board" --pos 400,300
click_control 选择框2
set_speed 100
start_run "F4 with the planning box on"
finish_run "the planned board"
check_clicks
expect_eq "$(count_log '^remove ')" 28 "pairs removed by the planned run"
expect_eq "$(probe enabled 选择框2)" 1 "planning box after the run"
echo "planning box on: all 28 pairs removed, every click on its tile"
