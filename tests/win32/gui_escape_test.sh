#!/bin/bash
# Esc from the keyboard closes the control window, even while the speed box has the focus, and
# the program ends with exit code 0; Esc with Shift does not close it.
. "$(dirname "$0")/gui_lib.sh"

start_autoplayer
click_control 编辑框2

xdotool key shift+Escape
sleep 1
kill -0 "$autoplayer_pid" 2>/dev/null || fail "Shift+Esc closed the window"

xdotool key Escape
wait_exit "$autoplayer_pid" 10
status=$?
[ "$status" -ne 124 ] || fail "Esc did not close the window"
expect_eq "$status" 0 "exit code after Esc"
echo "Esc closes the window: ok"
