#!/bin/bash
# With no window titled "Vellomark", F4 reads the whole screen with the cells relative to its
# top-left corner: an untitled game at the corner is played and cleared like a found one.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --untitled --pos 0,0 --seed 5
expect_eq "$(window_rect)" "0 0 800 600" "game window rectangle"
start_autoplayer
# At its start-up place the control window covers cells of rows 1 to 4, which would then be read
# (and clicked) as parts of the board; a user would move it aside the same way.
move_control_window_away
set_speed 10
start_run
finish_run
expect_full_board_in_engine_order
echo "untitled game at the screen corner: 104 pairs in the engine's order"
