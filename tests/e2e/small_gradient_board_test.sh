#!/bin/bash
# A large board at a small pitch: 30 x 16 flat tiles 20 x 22 px apart on a gradient, 240 pairs,
# in a game titled "Pair Garden". F4 clears it, every press on a tile.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

start_logged_game --title "Pair Garden" --layout 30x16 --pitch 20x22 --background gradient \
  --seed 5 --pos 250,150
start_autoplayer
set_speed 10
start_run
finish_run
check_presses_on_tiles
expect_eq "$(count_log '^remove ')" 240 "pairs removed"
