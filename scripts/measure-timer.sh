#!/bin/sh
# Measures the auto-play timer's tick rate under Wine at 1, 10, 50, 250 and 1000 ms, with SetTimer
# and with the high-resolution source, on the private display and prefix of wine-env.sh.
#
#   scripts/measure-timer.sh [build-dir] [seconds-per-measurement]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/win-mingw}
seconds=${2:-3}
# shellcheck disable=SC1091
. "$root/scripts/wine-env.sh" "$build"
ninja -C "$build" timer_precision >/dev/null
wine "$build/tests/win32/timer_precision.exe" "$seconds"
