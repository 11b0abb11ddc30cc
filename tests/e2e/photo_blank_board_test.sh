#!/bin/bash
# A painted landscape behind the tiles, its sky the cream of the number plates, and a blank tile
# (type 1: an empty plate with a thin frame) that must be read as a tile, not as an empty cell.
# A 16 x 8 board in a game titled "Garden Pairs": F4 clears it, blank pairs included.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

start_logged_game --title "Garden Pairs" --layout 16x8 --pitch 40x46 --background photo \
  --blank-tile --types 12 --seed 4 --pos 250,150
start_autoplayer
set_speed 10
start_run
finish_run
check_presses_on_tiles
expect_eq "$(count_log '^remove ')" 64 "pairs removed"
[ "$(count_log ' type 1$')" -gt 0 ] || fail "no pair of blank tiles was removed"
