#!/bin/bash
# With 按画面核对 checked, a game whose tiles fall to close the gaps and that is busy after each
# removal is played until nothing links on its own board; the caption says how many tiles are
# left, and every press is on a cell of the board.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300 --gravity --busy-ms 40
start_autoplayer
click_control 选择框3
set_speed 10
start_run
tenths=1200
until [ "$(probe caption)" != 已经开始自动点击 ]; do
  tenths=$((tenths - 1))
  [ "$tenths" -gt 0 ] || fail "the run did not end within 120 s"
  sleep 0.1
done
sleep 1
check_aim
last=$(grep -E '^(remove|fall|stuck|cleared)' "$GAME_LOG" | tail -n 1)
caption=$(probe caption)
case $last in
  cleared) expect_eq "$caption" 已经停止自动点击 "caption on the cleared board" ;;
  stuck\ *)
    expect_eq "$caption" "已经停止自动点击（还剩${last#stuck }块，没有可消的对）" "caption" ;;
  *) fail "the run stopped while pairs still link in the game (last event: $last)" ;;
esac
per_pair=$(presses_per_pair)
awk -v p="$per_pair" 'BEGIN { exit !(p <= 2.5) }' || fail "$per_pair presses a pair"
echo "gravity game: $(count_log '^remove ') pairs removed, ${last}; $per_pair presses a pair"
