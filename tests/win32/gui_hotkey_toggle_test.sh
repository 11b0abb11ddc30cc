#!/bin/bash
# F4 pressed on the keyboard while the game window has the focus starts auto-play, and pressed
# again stops it.
. "$(dirname "$0")/gui_lib.sh"

start game "$GAME_EXE" Vellomark 400 300 800 600
timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
  fail "the game window did not appear"
start_autoplayer
wait_caption initial 10000 || fail "F4 was not registered"
# A period no tick will reach during the test.
probe set-text 编辑框2 9999

# A real click gives the game window, another process, the keyboard focus.
xdotool mousemove 800 600 click 1
sleep 0.5

xdotool key F4
wait_caption started 10000 || fail "the first F4 did not start auto-play"
for control in 按钮3 编辑框1 编辑框2 滑块条1; do
  expect_eq "$(probe enabled $control)" 0 "$control while running"
done

xdotool key F4
wait_caption stopped 10000 || fail "the second F4 did not stop auto-play"
for control in 编辑框1 编辑框2 滑块条1; do
  expect_eq "$(probe enabled $control)" 1 "$control after the stop"
done

xdotool key F4
wait_caption started 10000 || fail "the third F4 did not start auto-play again"
echo "F4 toggles auto-play: ok"
