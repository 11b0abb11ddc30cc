# Shared by the GUI test scripts, which drive the real program under Wine with xdotool.
# Sourced with the arguments AUTOPLAYER_EXE PROBE_EXE GAME_EXE HOLDER_EXE.
set -u

AUTOPLAYER_EXE=$1
PROBE_EXE=$2
GAME_EXE=$3
HOLDER_EXE=$4

if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "skipped: DISPLAY and WINEPREFIX are not set; source scripts/wine-env.sh first"
  exit 77
fi
for tool in wine xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work_dir=$(mktemp -d)
started_pids=""

cleanup() {
  for pid in $started_pids; do
    kill "$pid" 2>/dev/null
  done
  for pid in $started_pids; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# start NAME EXE [ARGS...]: runs a Windows program in the background; its pid is in NAME_pid and
# its output in $work_dir/NAME.log.
start() {
  name=$1
  shift
  wine "$@" >"$work_dir/$name.log" 2>&1 &
  eval "${name}_pid=$!"
  started_pids="$started_pids $!"
}

probe() {
  wine "$PROBE_EXE" "$@"
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
}

start_autoplayer() {
  start autoplayer "$AUTOPLAYER_EXE"
  probe wait-window 20000 || fail "the control window did not appear"
}

# Clicks the centre of a control of the control window with the real mouse, which also gives the
# Wine window the keyboard focus.
click_control() {
  set -- $(probe centre "$1")
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
}

# Waits up to $2 seconds for process $1 to end; its exit status, or 124 if it is still running.
wait_exit() {
  i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -gt $(($2 * 10)) ] && return 124
    sleep 0.1
  done
  wait "$1"
}
