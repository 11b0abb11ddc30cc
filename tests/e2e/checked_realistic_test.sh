#!/bin/bash
# With 按画面核对 checked, a game that is busy after each removal, drops every ninth press, lets a
# removed pair fade for 120 ms and marks the selected tile inside its picture is cleared at 1 ms
# per pair, every press on a cell of the board, with few presses more than two a pair.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300 --busy-ms 40 --drop-every 9 --vanish-ms 120 \
  --select-mark inside
start_autoplayer
click_control 选择框3
set_speed 1
start_run
finish_run "the realistic game"
check_aim
expect_eq "$(count_log '^remove ')" 104 "pairs removed"
per_pair=$(presses_per_pair)
awk -v p="$per_pair" 'BEGIN { exit !(p <= 2.5) }' || fail "$per_pair presses a pair"
expect_eq "$(probe enabled 选择框3)" 1 "checking box after the run"
echo "realistic game at 1 ms, checked: cleared, $per_pair presses a pair," \
  "$(grep -c ' busy$' "$GAME_LOG") ignored while busy, $(grep -c ' dropped$' "$GAME_LOG") dropped"
