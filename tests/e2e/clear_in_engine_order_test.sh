#!/bin/bash
# F4 on a full board: the auto-player clears it, every click selects or removes the tile it
# aims at, and the pairs go in the order the elimination tick plays them. A second board, started
# after the auto-stop, is read afresh and cleared at the fastest speed.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300
start_autoplayer
set_speed 10
start_run
# 104 pairs at 10 ms take about 2 s; the 60 s bound leaves room for a loaded machine.
finish_run
expect_full_board_in_engine_order
expect_eq "$(probe enabled 编辑框2)" 1 "speed box after the auto-stop"
echo "board 1 (seed 7, 10 ms): 104 pairs in the engine's order"

# Few tile types give every tile many partners, so the partner order decides most pairs.
kill "$game_pid"
wait "$game_pid" 2>/dev/null
start_logged_game --seed 11 --types 6 --pos 400,300
set_speed 1
start_run "F4 after the auto-stop"
finish_run "the second board"
expect_full_board_in_engine_order "pairs removed from the second board"
echo "board 2 (seed 11, 6 types, 1 ms): 104 pairs in the engine's order"
