#!/bin/bash
# Typing into the speed box with the real keyboard: letters are dropped, at most four characters
# are taken, and the seconds box and the slider follow.
. "$(dirname "$0")/gui_lib.sh"

start_autoplayer

check_typing() {
  typed=$1
  click_control 编辑框2
  xdotool key --delay 40 End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 60 "$typed"
  # Wine takes the keys from X in its own time: under load the last ones can arrive seconds
  # after xdotool returns, so after the usual half second the box is read until it shows the
  # answer or time runs out.
  sleep 0.5
  local shown tenths=50
  until shown=$(probe text 编辑框2) && [ "$shown" = "$2" ] || [ "$tenths" -eq 0 ]; do
    tenths=$((tenths - 1))
    sleep 0.1
  done
  expect_eq "$shown" "$2" "speed box after typing $typed"
  expect_eq "$(probe text 编辑框1)" "$3" "seconds box after typing $typed"
  expect_eq "$(probe position 滑块条1)" "$4" "slider after typing $typed"
}

check_typing "12a3b4c5x" "1234" "1.234" "1000"
check_typing "x2y5z0" "250" "0.25" "250"
check_typing "z-7" "-7" "-0.007" "1"
check_typing "9999" "9999" "9.999" "1000"
check_typing "37" "37" "0.037" "37"
echo "typing into the speed box: ok"
