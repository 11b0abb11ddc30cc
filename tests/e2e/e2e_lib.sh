# shellcheck shell=bash
# Shared by the end-to-end scripts, in which the real auto-player plays the stand-in game under
# Wine and the game's event log says what every click did.
# Sourced with the arguments AUTOPLAYER_EXE PROBE_EXE GAME_EXE PREDICTOR_EXE WINDOW_STATE_EXE.
#
# Builds on tests/win32/gui_lib.sh and scripts/session-lib.sh (start, probe, fail, expect_eq,
# start_autoplayer, click_control, press_f4, start_game, work_dir) and adds: the game's log, the
# order the elimination tick would play the logged board in, checks of the logged clicks, and a
# prefix left with nothing running.

if [ -z "${DISPLAY:-}" ]; then
  echo "skipped: no DISPLAY to run the Windows programs on"
  exit 77
fi
# Without scripts/wine-env.sh, a prefix of the build directory's own; made once, like wine-env.sh
# does (CJK fonts only change how the captions look, and the captions are read as text).
if [ -z "${WINEPREFIX:-}" ] && [ -n "${E2E_DEFAULT_WINEPREFIX:-}" ]; then
  export WINEPREFIX=$E2E_DEFAULT_WINEPREFIX
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    echo "initialising $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
fi

# gui_lib.sh takes a hotkey holder as its fourth program; these scripts have no use for one.
. "$(dirname "$0")/../win32/gui_lib.sh" "$1" "$2" "$3" unused
PREDICTOR_EXE=$4
WINDOW_STATE_EXE=$5
GAME_LOG=$work_dir/game.log

e2e_cleanup() {
  session_cleanup
  # Whatever the programs started in the prefix (its services included) ends with the server.
  wineserver -k 2>/dev/null
}
trap e2e_cleanup EXIT

# On failure, what the game and the auto-player were doing is the first thing to look at.
fail() {
  echo "FAIL: $*"
  if [ -e "$GAME_LOG" ]; then
    echo "--- last lines of the game log:"
    tail -n 12 "$GAME_LOG"
  fi
  echo "--- control window caption: $(probe caption 2>&1)"
  exit 1
}

# start_logged_game [OPTIONS...]: the stand-in game with its log in $GAME_LOG.
start_logged_game() {
  start_game "$GAME_LOG" "$@"
}

# wait_for_log REGEX SECONDS: true once a line of the game log matches.
wait_for_log() {
  local tenths=$(($2 * 10))
  while [ "$tenths" -gt 0 ]; do
    grep -Eq "$1" "$GAME_LOG" 2>/dev/null && return 0
    sleep 0.1
    tenths=$((tenths - 1))
  done
  return 1
}

# count_log REGEX: the number of game log lines that match.
count_log() {
  grep -Ec "$1" "$GAME_LOG" 2>/dev/null || true
}

# wait_for_count REGEX COUNT SECONDS: true once at least COUNT lines of the game log match.
wait_for_count() {
  local twentieths=$(($3 * 20))
  until [ "$(count_log "$1")" -ge "$2" ]; do
    twentieths=$((twentieths - 1))
    [ "$twentieths" -gt 0 ] || return 1
    sleep 0.05
  done
}

set_speed() {
  probe set-text 编辑框2 "$1"
  expect_eq "$(probe text 编辑框2)" "$1" "speed box"
}

# start_run [WHICH]: presses F4 and waits for the caption of a started run; WHICH names the key
# press in a failure ("F4" by default).
start_run() {
  press_f4
  wait_caption started 10000 || fail "${1:-F4} did not start auto-play"
}

# finish_run [BOARD]: BOARD ("the board" by default) is cleared within 60 s and the auto-stop
# then ends the run.
finish_run() {
  local board=${1:-the board}
  wait_for_log '^cleared' 60 || fail "$board was not cleared within 60 s"
  wait_caption stopped 10000 || fail "auto-stop did not end the run on $board"
}

# Moves the control window well away from every cell area of a screen-corner board.
move_control_window_away() {
  local xid
  xid=$(xdotool search --onlyvisible --pid "$autoplayer_pid" | head -n 1)
  [ -n "$xid" ] || fail "no X window for the control window"
  xdotool windowmove "$xid" 900 700
  local tries=0
  until set -- $(probe centre 标签2) && [ "$1" -gt 900 ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && fail "the control window did not move"
    sleep 0.1
  done
}

# mouse_location: "X Y" of the pointer.
mouse_location() {
  xdotool getmouselocation | sed -E 's/^x:([0-9-]+) y:([0-9-]+).*/\1 \2/'
}

# The pairs the elimination tick plays on the board of the game log, "AX AY BX BY" per line.
predict_order() {
  wine "$PREDICTOR_EXE" <"$GAME_LOG" | tr -d '\r'
}

# check_clicks [FIRST_LINE [LAST_LINE]]: checks the game log's clicks from FIRST_LINE to LAST_LINE
# (to the end by default) and writes the removed pairs, "AX AY BX BY" in order, to
# $work_dir/removed. Every click must be exactly on the point aimed at for its cell, relative to
# the game window's last logged rectangle: (left + 31x - 2 + DX, top + 34y + 163 + DY), where
# "DX DY" is $board_offset, how far the game was told to move its board (--frame-offset; 0 0
# unless a scenario sets it); it must hit that cell and either select it or remove it together
# with the selection. Nothing may be deselected.
board_offset="0 0"
check_clicks() {
  : >"$work_dir/removed"
  local dx dy
  read -r dx dy <<<"$board_offset"
  awk -v first="${1:-1}" -v last="${2:-0}" -v removed="$work_dir/removed" -v dx="$dx" -v dy="$dy" '
    function problem(text) { print "  " text; bad = 1 }
    last > 0 && NR > last { exit }
    $1 == "window" { left = $2; top = $3; next }
    NR < first { next }
    $1 == "click" {
      if (pending != "") problem("the click on cell " pending " neither selected nor removed it")
      pending = ""
      if ($5 == "none") { problem("line " NR ": the click at " $2 "," $3 " hit no cell"); next }
      pending = $5 " " $6
      if ($2 != left + 31 * $5 - 2 + dx || $3 != top + 34 * $6 + 163 + dy)
        problem("line " NR ": cell " pending " was clicked at " $2 "," $3 ", not at " \
                (left + 31 * $5 - 2 + dx) "," (top + 34 * $6 + 163 + dy))
      next
    }
    $1 == "select" {
      if ($2 " " $3 != pending) problem("line " NR ": select " $2 " " $3 " without a click on it")
      pending = ""
      next
    }
    $1 == "remove" {
      if ($4 " " $5 != pending) problem("line " NR ": remove without a click on " $4 " " $5)
      pending = ""
      print $2, $3, $4, $5 > removed
      next
    }
    $1 == "deselect" {
      problem("line " NR ": the click on " pending " cleared the selection")
      pending = ""
    }
    END {
      if (pending != "") problem("the last click, on cell " pending ", neither selected nor removed it")
      exit bad
    }' "$GAME_LOG" || fail "some clicks missed their tiles (above)"
}

# check_aim: every press the game logged, taken or ignored, is exactly on the point aimed at for
# the cell it hit, (left + 31x - 2 + DX, top + 34y + 163 + DY) from the game window's last logged
# rectangle, "DX DY" being $board_offset as for check_clicks, and no press missed the board. Unlike
# check_clicks it lets a press land on a selected tile or an emptied cell, as a run that clicks a
# pair again does.
check_aim() {
  local dx dy
  read -r dx dy <<<"$board_offset"
  awk -v dx="$dx" -v dy="$dy" '
    function problem(text) { print "  " text; bad = 1 }
    $1 == "window" { left = $2; top = $3; next }
    $1 == "click" || $1 == "ignore" {
      if ($5 == "none") { problem("line " NR ": the press at " $2 "," $3 " hit no cell"); next }
      if ($2 != left + 31 * $5 - 2 + dx || $3 != top + 34 * $6 + 163 + dy)
        problem("line " NR ": cell " $5 " " $6 " was pressed at " $2 "," $3)
    }
    END { exit bad }' "$GAME_LOG" || fail "some presses were off their cells (above)"
}

# presses_per_pair: the presses the game got (taken or ignored) per pair it removed.
presses_per_pair() {
  awk '$1 == "click" || $1 == "ignore" { p++ } $1 == "remove" { r++ }
       END { printf "%.2f\n", r ? p / r : 0 }' "$GAME_LOG"
}

# clear_stray_selection: a late click of a stopped run may have left a tile selected; clicks it
# away as a player would, so that the next run starts on a board with nothing selected.
clear_stray_selection() {
  local last_event left top dx dy
  last_event=$(grep -E '^(select|deselect|remove) ' "$GAME_LOG" | tail -n 1)
  [ "${last_event%% *}" = select ] || return 0
  set -- $last_event
  read -r left top _ <<<"$(window_rect)"
  read -r dx dy <<<"$board_offset"
  xdotool mousemove $((left + 31 * $2 - 2 + dx)) $((top + 34 * $3 + 163 + dy)) click 1
  wait_for_log "^deselect $2 $3\$" 5 || fail "could not clear the stray selection"
}

# window_rect: "LEFT TOP RIGHT BOTTOM" of the game window as last logged.
window_rect() {
  grep '^window ' "$GAME_LOG" | tail -n 1 | cut -d' ' -f2-5
}

# expect_engine_order: the removed pairs are those the elimination tick plays, in its order.
expect_engine_order() {
  predict_order >"$work_dir/predicted" || fail "the order predictor failed"
  [ -s "$work_dir/predicted" ] || fail "the order predictor found no pair on the board"
  if ! diff "$work_dir/predicted" "$work_dir/removed" >"$work_dir/order.diff"; then
    echo "--- predicted (<) and removed (>) pairs:"
    head -n 20 "$work_dir/order.diff"
    fail "the pairs were not removed in the order the elimination tick plays them"
  fi
}

# expect_full_board_in_engine_order [WHAT]: all 104 pairs of a full board are gone, each by clicks
# on its own tiles, in the elimination tick's order; WHAT names the count in a failure.
expect_full_board_in_engine_order() {
  expect_eq "$(count_log '^remove ')" 104 "${1:-pairs removed}"
  check_clicks
  expect_engine_order
}

# The cells that still hold a tile: the logged board minus the removed cells, "X Y" per line.
tiles_left() {
  awk '
    $1 == "board" { row = 0; inboard = 1; next }
    inboard && row < 11 { row++; for (x = 1; x <= NF; x++) if ($x != 0) tile[x " " row] = 1; next }
    { inboard = 0 }
    $1 == "remove" { delete tile[$2 " " $3]; delete tile[$4 " " $5] }
    END { for (c in tile) print c }' "$GAME_LOG" | sort -n -k2 -k1
}
