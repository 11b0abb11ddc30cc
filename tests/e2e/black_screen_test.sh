#!/bin/bash
# F4 on a freshly started auto-player with nothing game-like on the screen: the whole black
# screen is read, every cell is empty, the first tick finds nothing and the auto-stop ends the
# run. Nothing is clicked and the program stays usable.
. "$(dirname "$0")/e2e_lib.sh"

start_autoplayer
# The control window at its start-up place covers cells of rows 1 to 4; its pictures would be
# read as tiles. Moved aside, only the black screen is left under the cell areas.
move_control_window_away
if command -v import >/dev/null; then
  # The cell areas span screen pixels (14, 185) to (597, 564).
  brightest=$(import -window root -crop 584x380+14+185 +repage -format '%[max]' info:)
  expect_eq "$brightest" 0 "brightest pixel under the cell areas"
fi
click_control 标签2
pointer=$(mouse_location)

# press_f4_and_see_the_run: F4, then the running caption (it lasts one period, 1000 ms by default,
# so a watcher is already polling when the key goes) and the stop that follows by itself.
press_f4_and_see_the_run() {
  wait_caption started 10000 &
  local watcher=$!
  sleep 1
  xdotool key F4
  wait "$watcher" || fail "F4 did not start auto-play"
  wait_caption stopped 10000 || fail "the run did not end by itself"
}

press_f4_and_see_the_run
sleep 1.5
kill -0 "$autoplayer_pid" 2>/dev/null || fail "the auto-player ended"
expect_eq "$(mouse_location)" "$pointer" "pointer after the run"
for control in 编辑框1 编辑框2 滑块条1; do
  expect_eq "$(probe enabled $control)" 1 "$control after the run"
done
expect_eq "$(probe text 编辑框2)" 1000 "speed box after the run"

# Another F4 reads the screen again and ends the same way.
press_f4_and_see_the_run
sleep 1
expect_eq "$(mouse_location)" "$pointer" "pointer after the second run"
echo "black screen: nothing clicked, each run ended by itself"
