#!/bin/bash
# Measures the auto-play timer's tick rate under Wine at 1, 10, 50, 250 and 1000 ms, with SetTimer
# and with the high-resolution source, on the private display and prefix of wine-env.sh.
#
#   scripts/measure-timer.sh [seconds-per-measurement]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/mingw
seconds=${1:-3}
cd "$root"
[ -e "$build/build.ninja" ] || cmake --preset mingw >/dev/null
cmake --build --preset mingw -j"$(sh scripts/jobs.sh)" --target timer_precision >/dev/null
# shellcheck disable=SC1091
. "$root/scripts/wine-env.sh" "$build"
wine "$build/tests/win32/timer_precision.exe" "$seconds"
