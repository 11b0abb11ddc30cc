#!/bin/sh
# Runs a Windows test program under Wine on the display and prefix set up by scripts/wine-env.sh.
# Without them the test is skipped (exit 77) rather than run against a user's own display.
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "skipped: DISPLAY and WINEPREFIX are not set; source scripts/wine-env.sh first"
  exit 77
fi
exec wine "$@"
