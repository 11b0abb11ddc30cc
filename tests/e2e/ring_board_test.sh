#!/bin/bash
# A board that clears only with pairs linked round the outside: with --ring the game takes paths
# through the ring of free cells around the board, and so must the player, once nothing links on
# the board. A full 10 x 6 board in a game titled "Ring Pairs"; played in row-major order with
# pairs on the board first, it gets stuck three times on the board alone, first when only the
# 1s at (1,2) and (1,6) link, round the left edge.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

board=$work_dir/board.txt
cat >"$board" <<'BOARD'
15 4 3 5 12 20 2 9 8 14
1 6 15 19 19 5 10 13 7 4
5 3 11 17 16 2 1 2 14 11
7 10 6 7 1 20 6 7 9 9
6 9 12 18 17 8 2 10 18 8
1 3 3 5 16 13 4 4 10 8
BOARD

start_logged_game --title "Ring Pairs" --layout 10x6 --pitch 40x44 --ring --board "$board" \
  --pos 300,200
start_autoplayer
set_speed 20
start_run
finish_run "the ring board"
check_presses_on_tiles
expect_eq "$(count_log '^remove 1 2 1 6 type 1$|^remove 1 6 1 2 type 1$')" 1 \
  "the pair joined round the left edge"
expect_eq "$(count_log '^remove ')" 30 "pairs removed"
