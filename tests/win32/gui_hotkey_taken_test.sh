#!/bin/bash
# With F4 already held by another program, the caption says so and F4 goes to that program.
. "$(dirname "$0")/gui_lib.sh"

start holder "$HOLDER_EXE" 90
i=0
until grep -q holding "$work_dir/holder.log" 2>/dev/null; do
  i=$((i + 1))
  [ "$i" -gt 200 ] && fail "the holder did not take F4: $(cat "$work_dir/holder.log")"
  sleep 0.1
done

start_autoplayer
wait_caption hotkey-taken 10000 || fail "the caption does not say that F4 is taken"

click_control 编辑框2
xdotool key F4
sleep 1
grep -q '^F4' "$work_dir/holder.log" || fail "the holder did not receive F4"
wait_caption hotkey-taken 100 || fail "F4 changed the auto-player's caption"
echo "F4 held by another program: ok"
