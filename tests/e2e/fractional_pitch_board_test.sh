#!/bin/bash
# An 18 x 8 board at a fractional pitch (37.5 x 41.25: cells 37 and 38 px wide in turn), in a
# game titled "Tiles 18": F4 clears it, every press on a tile.
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/any_board_lib.sh"

start_logged_game --title "Tiles 18" --layout 18x8 --pitch 37.5x41.25 --seed 2 --pos 300,200
start_autoplayer
set_speed 10
start_run
finish_run
check_presses_on_tiles
expect_eq "$(count_log '^remove ')" 72 "pairs removed"
