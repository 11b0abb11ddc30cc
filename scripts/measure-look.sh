#!/bin/bash
# Measures a checked run's look at a pair of cells of the stand-in game's window under Wine (the
# capture surface kept, and made afresh for every capture), on the private display and prefix of
# wine-env.sh.
#
#   scripts/measure-look.sh [captures-per-measurement]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/mingw
captures=${1:-500}
cd "$root"
[ -e "$build/build.ninja" ] || cmake --preset mingw >/dev/null
cmake --build --preset mingw -j"$(sh scripts/jobs.sh)" --target look_timing standin-game >/dev/null
# shellcheck disable=SC1091
. "$root/scripts/wine-env.sh" "$build"
wine "$build/tools/standin-game/standin-game.exe" --title "look timing" &
game=$!
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null' EXIT
for _ in $(seq 100); do
  xdotool search --name '^look timing$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
wine "$build/tests/win32/look_timing.exe" "look timing" "$captures"
