#!/bin/bash
# "autoplayer.exe --hotkey F9" opens the control window with F9 as its start key: F9 starts and
# stops a run, F4 does nothing. A key that is not F1 to F12 is a usage error: status 2, the usage
# on standard error, and no window.
. "$(dirname "$0")/gui_lib.sh"

for bad in "--hotkey F13" "--hotkey F0" "--hotkey Space" "--hotkey" "--hotkey=F4x" \
  "--hotkey F9 --inspect"; do
  status=0
  # shellcheck disable=SC2086
  timeout 60 wine "$AUTOPLAYER_EXE" $bad >"$work_dir/bad.out" 2>"$work_dir/bad.err" || status=$?
  expect_eq "$status" 2 "exit status of autoplayer.exe $bad"
  grep -q '^usage: autoplayer.exe' "$work_dir/bad.err" ||
    fail "no usage for autoplayer.exe $bad: $(cat "$work_dir/bad.err")"
  grep -q -- '--hotkey' "$work_dir/bad.err" ||
    fail "autoplayer.exe $bad did not say what was wrong: $(cat "$work_dir/bad.err")"
  ! probe_wait wait-window 0 || fail "autoplayer.exe $bad left a control window"
done
echo "bad start keys: status 2, the usage, no window"

start game "$GAME_EXE" Vellomark 400 300 800 600
timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
  fail "the game window did not appear"
start autoplayer "$AUTOPLAYER_EXE" --hotkey F9
probe_wait wait-window 30000 || fail "the control window did not appear with --hotkey F9"
expect_eq "$(probe caption)" "Vellomark 自动点击 - F9开始/停止" "caption with --hotkey F9"
probe set-text 编辑框2 9999

xdotool mousemove 800 600 click 1
sleep 0.5
xdotool key F4
sleep 1
expect_eq "$(probe caption)" "Vellomark 自动点击 - F9开始/停止" "caption after F4 with --hotkey F9"
xdotool key F9
wait_caption started 10000 || fail "F9 did not start auto-play"
xdotool key F9
wait_caption stopped 10000 || fail "F9 did not stop auto-play"
echo "--hotkey F9: F9 starts and stops, F4 does nothing"
