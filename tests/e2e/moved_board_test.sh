#!/bin/bash
# A game whose window frame puts its board away from the standard place, farther than the gaps
# between tiles (--frame-offset): F4 finds the board, and the auto-player clears it with every
# click on its tile, in the elimination tick's order, at offsets right and down, left and up, and
# at the top edge of reach. Then inspect mode on a moved game says where it found the board and
# reads it without an odd type, and a game at its standard place is read there again.
. "$(dirname "$0")/e2e_lib.sh"

start_autoplayer
set_speed 10
for offset in 9,7 -8,-11 15,-20; do
  start_logged_game --seed 7 --pos 400,300 --frame-offset "$offset"
  board_offset=${offset/,/ }
  start_run "F4 on the board moved by $offset"
  finish_run "the board moved by $offset"
  expect_full_board_in_engine_order "pairs removed from the board moved by $offset"
  echo "board moved by $offset: 104 pairs, every click on its tile"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null
done

# inspect_summary DIRECTORY: runs inspect mode into DIRECTORY and leaves its summary in
# $work_dir/summary.
inspect_summary() {
  wine "$AUTOPLAYER_EXE" --inspect "$1" >"$work_dir/stdout" 2>"$work_dir/stderr" ||
    fail "--inspect failed: $(cat "$work_dir/stderr")"
  tr -d '\r' <"$work_dir/stdout" >"$work_dir/summary"
  echo "--- summary:"
  cat "$work_dir/summary"
}

start_logged_game --seed 11 --pairs 90 --pos 400,300 --frame-offset 9,7
inspect_summary "$work_dir/moved"
grep -qx 'offset: +9,+7' "$work_dir/summary" || fail "the summary does not give the offset +9,+7"
grep -qx 'offset: +9,+7' "$work_dir/moved/board.txt" || fail "board.txt does not give the offset"
grep -qx 'tiles: 180 in 209 cells, 29 empty' "$work_dir/summary" ||
  fail "the moved board's 180 tiles were not read"
grep -qx 'odd types: none' "$work_dir/summary" || fail "the moved board reads with odd types"
expect_eq "$(count_log '^click ')" 0 "clicks in the game during --inspect"
kill "$game_pid"
wait "$game_pid" 2>/dev/null

start_logged_game --seed 11 --pairs 90 --pos 400,300
inspect_summary "$work_dir/standard"
grep -qx 'offset: 0,0 (standard)' "$work_dir/summary" ||
  fail "the game at its standard place is not read there"
grep -qx 'odd types: none' "$work_dir/summary" || fail "the standard board reads with odd types"
echo "inspect: the moved board found at +9,+7, the standard one at 0,0"
