#!/bin/bash
# With 按画面核对 checked, a board on which the row-major order dead-ends, in a game that
# rearranges its tiles when nothing links: the run does not stop at the dead end but watches the
# game, reads the rearranged board and plays on, every press on a cell of the board.
. "$(dirname "$0")/e2e_lib.sh"

board=$(cd "$(dirname "$0")/boards" && pwd)/row_major_dead_end.txt
start_logged_game --board "$board" --pos 400,300 --shuffle-when-stuck
start_autoplayer
click_control 选择框3
set_speed 10
start_run
wait_for_log '^shuffle' 30 || fail "the game never got stuck"
shuffle_line=$(grep -n '^shuffle' "$GAME_LOG" | head -n 1 | cut -d: -f1)
wait_for_log '^cleared' 90 || fail "the rearranged board was not played to the end"
wait_caption stopped 10000 || fail "the run did not stop on the cleared board"
check_aim
after=$(tail -n +"$shuffle_line" "$GAME_LOG" | grep -c '^remove ')
[ "$after" -gt 0 ] || fail "no pair removed after the rearrangement"
echo "rearranged $(count_log '^shuffle') times; $after pairs removed after the first; cleared"
