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
# The window answers F4 at once while the run waits on the game: it stops, and clicks no more.
wait_for_count '^remove ' 10 20 || fail "the checked run did not get going"
stop_sent=$EPOCHREALTIME
press_f4
wait_caption stopped 2000 || fail "F4 did not stop the checked run within 2 s"
echo "F4 stopped the checked run after $(awk -v a="$stop_sent" -v b="$EPOCHREALTIME" \
  'BEGIN { printf "%.2f", b - a }') s (the key press and the probe included)"
sleep 0.5
lines=$(wc -l <"$GAME_LOG")
sleep 1
expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines a second after the stop"
clear_stray_selection
start_run "F4 again"
finish_run "the realistic game"
check_aim
expect_eq "$(count_log '^remove ')" 104 "pairs removed"
per_pair=$(presses_per_pair)
awk -v p="$per_pair" 'BEGIN { exit !(p <= 2.5) }' || fail "$per_pair presses a pair"
expect_eq "$(probe enabled 选择框3)" 1 "checking box after the run"
echo "realistic game at 1 ms, checked: cleared, $per_pair presses a pair," \
  "$(grep -c ' busy$' "$GAME_LOG") ignored while busy, $(grep -c ' dropped$' "$GAME_LOG") dropped"
