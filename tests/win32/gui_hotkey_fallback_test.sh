#!/bin/bash
# With only F4 held by another program, the auto-player takes F6 and says so in its caption and
# instructions; F6 then starts and stops a run, and F4 still goes to the other program.
. "$(dirname "$0")/gui_lib.sh"

start holder "$HOLDER_EXE" 90 F4
i=0
until grep -q holding "$work_dir/holder.log" 2>/dev/null; do
  i=$((i + 1))
  [ "$i" -gt 200 ] && fail "the holder did not take F4: $(cat "$work_dir/holder.log")"
  sleep 0.1
done

start game "$GAME_EXE" Vellomark 400 300 800 600
timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
  fail "the game window did not appear"
start_autoplayer
expect_eq "$(probe caption)" "F4 已被占用，请用 F6 开始和停止" "caption with F4 taken"
case $(probe text 标签2) in
  F6开始消*F6停止*F6即可*) ;;
  *) fail "the instructions do not name F6: $(probe text 标签2)" ;;
esac
# A period no tick will reach during the test.
probe set-text 编辑框2 9999

# A real click gives the game window, another process, the keyboard focus.
xdotool mousemove 800 600 click 1
sleep 0.5
xdotool key F6
wait_caption started 10000 || fail "F6 did not start auto-play"
expect_eq "$(probe enabled 编辑框2)" 0 "speed box while running"

# F4 is the other program's: the run goes on.
xdotool key F4
sleep 1
grep -q '^F4' "$work_dir/holder.log" || fail "the holder did not receive F4"
wait_caption started 100 || fail "F4 changed the auto-player's caption"

xdotool key F6
wait_caption stopped 10000 || fail "F6 did not stop auto-play"
expect_eq "$(probe enabled 编辑框2)" 1 "speed box after the stop"
echo "F4 held by another program: F6 starts and stops the auto-player"
