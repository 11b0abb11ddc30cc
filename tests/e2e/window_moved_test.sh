#!/bin/bash
# Moving the game window while auto-play runs stops the run: no clicks follow beyond the pair
# that was under way, the caption says it stopped, and the controls are usable again. F4 then
# reads the moved window and finishes the board there.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 3 --pos 400,300
start_autoplayer
# Slow enough that the move lands mid-run, with about 5 s of play left.
set_speed 50
start_run
wait_for_count '^remove ' 15 15 || fail "auto-play did not get going"

set -- $(window_rect)
start_rect="$1 $2"
# The X window is the client area; the game's outer rectangle follows it.
xdotool windowmove "$game_xid" 440 352
wait_for_count '^window ' 2 10 || fail "the game did not see its window move"
move_line=$(grep -n '^window ' "$GAME_LOG" | sed -n 2p | cut -d: -f1)
set -- $(window_rect)
moved_rect="$1 $2"
[ "$moved_rect" != "$start_rect" ] || fail "the window did not move"
wait_caption stopped 5000 || fail "the run went on after the move"
sleep 1
lines=$(wc -l <"$GAME_LOG")

# Wine tells the auto-player about the move only once the game has handled it, so the pair of a
# tick in between may still land, at the old points; nothing after it.
clicks_after=$(tail -n +"$move_line" "$GAME_LOG" | grep -c '^click ')
[ "$clicks_after" -le 2 ] || fail "$clicks_after clicks after the move"
! grep -q '^cleared' "$GAME_LOG" || fail "the board was cleared although the window moved"
check_clicks 1 "$((move_line - 1))"
sleep 1
expect_eq "$(wc -l <"$GAME_LOG")" "$lines" "game log lines a second after the stop"
# The pointer rests where the last logged click put it: no click went anywhere else.
last_click=$(grep '^click ' "$GAME_LOG" | tail -n 1 | cut -d' ' -f2,3)
expect_eq "$(mouse_location)" "$last_click" "pointer after the stop"
for control in 编辑框1 编辑框2 滑块条1; do
  expect_eq "$(probe enabled $control)" 1 "$control after the stop"
done
echo "moving the window stopped the run; clicks after the move: $clicks_after"
tail -n +"$move_line" "$GAME_LOG" | grep -E '^(click|select|remove)' | sed 's/^/  /'

clear_stray_selection
resume_line=$(($(wc -l <"$GAME_LOG") + 1))
start_run "F4 after the stop"
finish_run "the board at its new place"
check_clicks "$resume_line"
echo "F4 after the move finished the board at the window's new place"
