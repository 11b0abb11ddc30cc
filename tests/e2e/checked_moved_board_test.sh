#!/bin/bash
# With 按画面核对 checked, a realistic game whose frame moves its board 9 px right and 7 px down
# is cleared at 1 ms per pair: F4 finds the board where it is, every press lands on the point
# aimed at for its cell there, and the checks look at the cells where they are.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300 --frame-offset 9,7 --busy-ms 40 --drop-every 9 \
  --vanish-ms 120 --select-mark inside
board_offset="9 7"
start_autoplayer
click_control 选择框3
set_speed 1
start_run
finish_run "the realistic game moved by 9,7"
check_aim
expect_eq "$(count_log '^remove ')" 104 "pairs removed"
per_pair=$(presses_per_pair)
awk -v p="$per_pair" 'BEGIN { exit !(p <= 2.5) }' || fail "$per_pair presses a pair"
echo "realistic game moved by 9,7 at 1 ms, checked: cleared, $per_pair presses a pair"
