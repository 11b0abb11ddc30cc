#!/bin/bash
# A board the auto-player cannot finish: a pair that only a path around the outside of the board
# joins (the game accepts such paths with --outside) stays, with the two lone tiles that wall it
# in; every other pair goes, in the elimination tick's order, and the auto-stop ends the run.
. "$(dirname "$0")/e2e_lib.sh"

board=$work_dir/board.txt
cat >"$board" <<'BOARD'
# Type 1 at (1,1) and (3,1): (2,1) and (1,2) are lone tiles, so the only path between the two
# leaves the board. The pairs of types 2 to 9 can all be taken on the board.
1  50 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
51 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  2  3  4  5  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  2  3  4  5  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  6  7  7  6  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  8  9  8  9  0  0  0  0  0  0
0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0
BOARD

start_logged_game --board "$board" --outside --pos 400,300
start_autoplayer
set_speed 50
start_run
wait_caption stopped 20000 || fail "auto-stop did not end the run"
sleep 1
check_clicks
expect_engine_order
expect_eq "$(count_log '^remove ')" 8 "pairs removed"
expect_eq "$(count_log '^remove 1 1 ')" 0 "removals of the outside pair"
expect_eq "$(tiles_left | tr '\n' ' ')" "1 1 2 1 3 1 1 2 " "tiles left"
! grep -Eq '^click [0-9]+ [0-9]+ cell (1 1|3 1)$' "$GAME_LOG" || fail "the outside pair was clicked"

# The game itself takes the pair: the auto-player left it for its own rule, not for a miss.
read -r left top _ <<<"$(window_rect)"
xdotool mousemove $((left + 29)) $((top + 197)) click 1
sleep 0.2
xdotool mousemove $((left + 91)) $((top + 197)) click 1
wait_for_log '^remove 1 1 3 1 type 1$' 5 || fail "the game did not take the outside pair"
echo "the pair joined only around the outside was left to the player"
