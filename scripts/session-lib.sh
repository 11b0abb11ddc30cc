# shellcheck shell=bash
# Shared by the demo, the speed script and the GUI and end-to-end tests: the Windows programs run
# under Wine with every process they start tracked and stopped at the end, the control window
# probe, the stand-in game with its event log (stamped with arrival times), F4, and the figures
# of a run read from the log.
#
# Before sourcing, set AUTOPLAYER_EXE and PROBE_EXE, and GAME_EXE for the game. Gives:
#   work_dir                        a private directory, removed at the end
#   start NAME EXE [ARGS...]        a Windows program in the background: NAME_pid, NAME.log
#   stop_started                    stops everything started so far
#   probe ARGS...                   control_window_probe, UTF-8 in and out, no carriage returns;
#                                   started again when it did not run
#   wait_caption KIND MS            0 once the caption is KIND's, 1 when MS pass first, 2 when
#                                   the probe could not watch the whole time
#   expect_no_caption KIND MS MSG   fails unless the caption was watched for MS ms without KIND
#   start_autoplayer [ARGS...]      starts the auto-player and waits for its window
#   click_control NAME              a real click on a control of the control window
#   press_f4                        F4 from the keyboard, with a Wine window focused first (but
#                                   the pointer left alone during a run)
#   start_game LOG [OPTIONS...]     the stand-in game logging to LOG: game_pid, game_xid
#   stamp_log LOG STAMPED           copies LOG's lines, as they come, to STAMPED with their time
#   run_figures STAMPED F4_TIME     "FIRST_CLICK LAST_REMOVAL PAIRS WRONG STEADY_RATE CLICKS" of
#                                   a run
#   fail, expect_eq, wait_exit      for checks
# and a trap on EXIT that stops what was started; call session_cleanup from a trap of your own.

work_dir=$(mktemp -d)
started_pids=""
stamper_pid=""

# Safe under set -e: a process that ends by the signal makes wait answer non-zero.
stop_started() {
  local pid
  if [ -n "$stamper_pid" ]; then
    kill "$stamper_pid" 2>/dev/null || true
    wait "$stamper_pid" 2>/dev/null || true
    stamper_pid=""
  fi
  for pid in $started_pids; do kill "$pid" 2>/dev/null || true; done
  for pid in $started_pids; do wait "$pid" 2>/dev/null || true; done
  started_pids=""
}

session_cleanup() {
  stop_started
  rm -rf "$work_dir"
  return 0
}
trap session_cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
}

start() {
  local name=$1
  shift
  wine "$@" >"$work_dir/$name.log" 2>&1 &
  printf -v "${name}_pid" '%s' "$!"
  started_pids="$started_pids $!"
}

# The control names are Chinese: a UTF-8 locale carries them to the probe intact.
probe_once() {
  LC_ALL=C.UTF-8 wine "$PROBE_EXE" "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# The probe's answers: 0 done, 3 a wait timed out, 4 no control window, 2 a bad command; any
# other code means the probe itself did not run (Wine could not start it, say), and what it
# printed is not an answer.
probe_did_not_run() {
  case $1 in 0 | 2 | 3 | 4) return 1 ;; esac
}

probe_failure() {
  case $1 in
    4) echo "no control window" ;;
    2) echo "the probe refused the command" ;;
    *) echo "the probe could not be run (code $1)" ;;
  esac
}

# Every command but the waits only reads or sets, so a probe that did not run is run again, twice
# at most, and the failure is shown; a probe that ran and failed is not asked again.
probe() {
  local tries=3 code out
  while :; do
    code=0
    out=$(probe_once "$@") || code=$?
    [ "$code" -ne 0 ] || break
    tries=$((tries - 1))
    if ! probe_did_not_run "$code" || [ "$tries" -eq 0 ]; then
      echo "probe $*: $(probe_failure "$code")" >&2
      return "$code"
    fi
    echo "probe $*: $(probe_failure "$code"); started again" >&2
  done
  printf '%s\n' "$out"
}

# probe_wait COMMAND [KIND] MS: one of the probe's waits. Answers 0 when it happened, 1 when the
# probe watched for the whole time and it did not happen, 2 when nobody can say: no control
# window, or a probe that did not run. A probe that did not run is started again for the time
# left, so that what does happen is still seen; the time it lost was not watched, so a timeout
# after it answers 2, never "it did not happen".
probe_wait() {
  local args=("${@:1:$#-1}") ms=${!#}
  local now_us=${EPOCHREALTIME/./}
  local end_us=$((now_us + ms * 1000)) code watched_all=1
  while :; do
    code=0
    probe_once "${args[@]}" "$ms" >/dev/null || code=$?
    case $code in
      0) return 0 ;;
      3) [ "$watched_all" -eq 1 ] && return 1
         echo "probe ${args[*]}: not watched for the whole time" >&2
         return 2 ;;
    esac
    if ! probe_did_not_run "$code"; then
      echo "probe ${args[*]}: $(probe_failure "$code")" >&2
      return 2
    fi
    watched_all=0
    echo "probe ${args[*]}: $(probe_failure "$code") before its time; started again" >&2
    now_us=${EPOCHREALTIME/./}
    ms=$(((end_us - now_us) / 1000))
    if [ "$ms" -le 0 ]; then
      echo "probe ${args[*]}: not watched for the whole time" >&2
      return 2
    fi
  done
}

# wait_caption KIND MS: the caption shows KIND within MS ms (0), did not (1), or nobody can say (2).
wait_caption() {
  probe_wait wait-caption "$1" "$2"
}

# expect_no_caption KIND MS MESSAGE: fails with MESSAGE when the caption shows KIND within MS ms,
# and also when the probe could not watch it for the whole time: a caption nobody looked at was
# not shown to be absent.
expect_no_caption() {
  local code=0
  wait_caption "$1" "$2" || code=$?
  case $code in
    0) fail "$3" ;;
    2) fail "could not watch the caption for $2 ms, so cannot tell: $3" ;;
  esac
}

# Tells "the program could not be started" (it ended before showing a window) from "it runs
# but shows no control window".
start_autoplayer() {
  start autoplayer "$AUTOPLAYER_EXE" "$@"
  local waited=0 code
  while [ "$waited" -lt 30 ]; do
    code=0
    probe_wait wait-window 1000 || code=$?
    [ "$code" -eq 0 ] && return 0
    if ! kill -0 "$autoplayer_pid" 2>/dev/null; then
      code=0
      wait "$autoplayer_pid" || code=$?
      fail "the auto-player could not be started: it ended with code $code before showing a window; its output: $(tail -5 "$work_dir/autoplayer.log" 2>/dev/null)"
    fi
    waited=$((waited + 1))
  done
  fail "the auto-player is running but its control window did not appear within 30 s"
}

click_control() {
  local x y
  read -r x y <<<"$(probe centre "$1")"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
}

# A real click on the instructions label gives a Wine window the keyboard focus, so F4 arrives.
# During a run the pointer is left alone: a hand on the mouse stops the run by itself, and the
# run's clicks have given the game, a Wine window, the focus.
press_f4() {
  wait_caption started 0 2>/dev/null || click_control 标签2
  xdotool key F4
}

start_game() {
  local log=$1
  shift
  rm -f "$log"
  start game "$GAME_EXE" --log "$log" "$@"
  # The game's own log says when its window is shown, at its place.
  game_xid=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
  [ -n "$game_xid" ] || fail "the game window did not appear"
  local tenths=200
  until grep -q '^window ' "$log" 2>/dev/null; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || fail "the game did not log its window"
    sleep 0.1
  done
}

# Every line with the time it arrived (bash's clock, no process per line); the reader ends when
# tail, whose pid is kept, is stopped.
stamp_log() {
  touch "$1"
  tail -n +1 -F "$1" 2>/dev/null > >(while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line"
  done >"$2") &
  stamper_pid=$!
}

# From a stamped game log and the time F4 was pressed: seconds from F4 to the first click and to
# the last removal, the pairs removed, the clicks that hit no tile or cleared the selection, the
# pairs per second from the first to the last removal, and every click the game got (those it
# ignored included).
run_figures() {
  awk -v f4="$2" '
    $2 == "click" || $2 == "ignore" { if (first == "") first = $1; clicks++ }
    $2 == "click" && $6 == "none" { wrong++ }
    $2 == "deselect" { wrong++ }
    $2 == "remove" { if (firstRemove == "") firstRemove = $1; last = $1; pairs++ }
    END {
      if (pairs == 0) { printf "- - 0 %d 0 %d\n", wrong, clicks; exit }
      printf "%.3f %.3f %d %d %.1f %d\n", first - f4, last - f4, pairs, wrong + 0,
        (pairs > 1 ? (pairs - 1) / (last - firstRemove) : 0), clicks
    }' "$1"
}

# Waits up to $2 seconds for process $1 to end; its exit status, or 124 if it is still running.
wait_exit() {
  local i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -gt $(($2 * 10)) ] && return 124
    sleep 0.1
  done
  wait "$1"
}

# For the demo and the speed script (which run under set -eu): installs what is missing, builds
# the auto-player, the game and the probe in build/mingw, and sets up the display and the Wine
# prefix (scripts/wine-env.sh: $DISPLAY when it answers, otherwise a private Xvfb). What it sets
# up is taken down at the end, also on failure or Ctrl-C.
prepare_windows_programs() {
  local repo=$1 build=$1/build/mingw
  trap 'set +e; session_cleanup; command -v autoplayer_wine_cleanup >/dev/null && autoplayer_wine_cleanup' EXIT
  trap 'exit 130' INT TERM
  bash "$repo/scripts/install-deps.sh" windows >&2
  (
    cd "$repo"
    [ -e "$build/build.ninja" ] || cmake --preset mingw >/dev/null
    cmake --build --preset mingw -j"$(sh scripts/jobs.sh)" \
      --target autoplayer standin-game control_window_probe >/dev/null
  ) || return 1
  AUTOPLAYER_EXE=$build/src/main/autoplayer.exe
  GAME_EXE=$build/tools/standin-game/standin-game.exe
  PROBE_EXE=$build/tests/win32/control_window_probe.exe
  export AUTOPLAYER_KEEP_DISPLAY=1
  set +eu
  # shellcheck source=scripts/wine-env.sh
  . "$repo/scripts/wine-env.sh" "$build"
  local status=$?
  set -eu
  return "$status"
}
