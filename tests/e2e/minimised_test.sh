#!/bin/bash
# F4 while the game window is minimised clicks nothing and does not start; the board is not read
# either, so after the game is restored, F4 on the same auto-player reads and clears it as usual
# (a black picture of the minimised window must not become the empty-cell picture, or the 17
# empty cells of this board would be taken for tiles of one type).
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 13 --pairs 96 --pos 400,300
start_autoplayer
set_speed 10
wine "$WINDOW_STATE_EXE" minimise Vellomark || fail "the game window could not be minimised"
wait_for_log '^window -' 10 || fail "the game did not log its minimised rectangle"
click_control 标签2
pointer=$(mouse_location)
xdotool key F4
sleep 2
caption=$(probe caption)
echo "caption after F4 on the minimised game: $caption"
expect_no_caption started 100 "auto-play started on a minimised game"
expect_no_caption stopped 100 "the caption reports a stop that did not happen"
expect_eq "$(count_log '^click ')" 0 "clicks in the game"
expect_eq "$(mouse_location)" "$pointer" "pointer after F4"
expect_eq "$(probe enabled 编辑框2)" 1 "speed box after F4"

wine "$WINDOW_STATE_EXE" restore Vellomark || fail "the game window could not be restored"
wait_for_log '^window 400 ' 10 || fail "the game did not log its restored rectangle"
sleep 0.5
start_run "F4 on the restored game"
finish_run "the restored board"
check_clicks
expect_engine_order
echo "minimised game: nothing clicked; restored, it was cleared in the engine's order"
