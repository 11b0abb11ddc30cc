#!/bin/bash
# With 按画面核对 unchecked, the realistic game gets exactly the clicks of the elimination tick's
# order on the board read at F4, whatever the game made of them: the run plays its own model.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 7 --pos 400,300 --busy-ms 40 --drop-every 9 --vanish-ms 120 \
  --select-mark inside
start_autoplayer
set_speed 10
start_run
wait_caption stopped 30000 || fail "auto-stop did not end the run"
sleep 1
predict_order | awk '{ print $1, $2; print $3, $4 }' >"$work_dir/aimed"
awk '$1 == "click" || $1 == "ignore" { print $5, $6 }' "$GAME_LOG" >"$work_dir/pressed"
if ! diff "$work_dir/aimed" "$work_dir/pressed" >"$work_dir/presses.diff"; then
  head -n 20 "$work_dir/presses.diff"
  fail "the presses were not the tick's order on the board read at F4"
fi
check_aim
echo "unchecked: $(wc -l <"$work_dir/pressed") presses in the tick's order;" \
  "$((208 - 2 * $(count_log '^remove ')))" "tiles left in the game"
