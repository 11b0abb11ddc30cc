# shellcheck shell=bash
# Shared by the GUI test scripts, which drive the real program under Wine with xdotool.
# Sourced with the arguments AUTOPLAYER_EXE PROBE_EXE GAME_EXE HOLDER_EXE; the rest comes from
# scripts/session-lib.sh.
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

# shellcheck source=scripts/session-lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/session-lib.sh"
