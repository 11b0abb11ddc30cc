#!/bin/bash
# A 14 x 6 board of raised tiles, edge to edge with their shadows on one another, on a felt
# texture, in a game titled "Tile Garden": F4 reads it and clears it, every press on a tile.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

start_logged_game --title "Tile Garden" --layout 14x6 --pitch 48x60 --tile-style raised \
  --background texture --seed 3 --pos 300,200
start_autoplayer
set_speed 10
start_run
finish_run
check_presses_on_tiles
expect_eq "$(count_log '^remove ')" 42 "pairs removed"
