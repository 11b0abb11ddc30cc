#!/bin/bash
# F4 held down for two seconds is one press: one start, and the game is played on while the key
# is down and after it comes up, to the last pair in the tick's order. (Wine repeats a held
# hotkey every 40 ms from about 0.66 s on; each repeat taken as a press would stop or restart
# the run.)
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300
stamped=$work_dir/stamped.log
stamp_log "$GAME_LOG" "$stamped"
start_autoplayer
# 104 pairs at 100 ms take about 10 s, so most of the board is still there when the key is let go.
set_speed 100
click_control 标签2
down=$EPOCHREALTIME
xdotool keydown F4
sleep 2
xdotool keyup F4
wait_caption started 100 || fail "the run is not going after the key came up"
# Between 0.8 s and 2 s the key was down and repeating: the run must have gone on all along.
during=$(awk -v from="$down" '$2 == "remove" && $1 >= from + 0.8 && $1 < from + 2.0' "$stamped" |
  wc -l)
[ "$during" -ge 5 ] || fail "only $during pairs were removed while F4 was held (from 0.8 s to 2 s)"
finish_run
expect_full_board_in_engine_order
echo "F4 held for 2 s: one start; $during pairs removed while it was held; the board was cleared"
