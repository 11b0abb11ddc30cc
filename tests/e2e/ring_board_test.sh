#!/bin/bash
# A board whose last pair links only round the outside: with --ring the game takes paths
# through the ring of free cells around the board, and so must the player. A 10 x 6 board in a
# game titled "Ring Pairs"; type 1 at (1,1) and (3,1) is walled in by lone tiles, so its only
# path runs above the board.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

board=$work_dir/board.txt
cat >"$board" <<'BOARD'
1 4 1 0 0 0 0 0 0 0
5 5 6 0 0 2 3 0 0 0
6 0 0 0 0 2 3 0 0 0
0 0 0 0 0 0 0 0 0 0
0 0 0 0 7 8 8 7 0 0
0 0 0 0 0 0 0 0 0 4
BOARD

start_logged_game --title "Ring Pairs" --layout 10x6 --pitch 40x44 --ring --board "$board" \
  --pos 300,200
start_autoplayer
set_speed 50
start_run
finish_run "the ring board"
check_presses_on_tiles
expect_eq "$(count_log '^remove 1 1 3 1 type 1$|^remove 3 1 1 1 type 1$')" 1 "the pair joined round the top"
expect_eq "$(count_log '^remove ')" 8 "pairs removed"
