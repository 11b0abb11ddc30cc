#!/bin/sh
# Runs a Windows test program under Wine:
#   run_under_wine.sh DEFAULT_PREFIX PROGRAM [ARGS...]
# Its windows need the display and prefix of scripts/wine-env.sh: without DISPLAY and WINEPREFIX
# the test is skipped (exit 77) rather than run against a user's own display. Listing the tests
# (--gtest_list_tests, how ctest discovers them) opens no window and runs anywhere, in
# DEFAULT_PREFIX when no prefix is set.
default_prefix=$1
shift
case " $* " in
  *" --gtest_list_tests"*)
    if [ -z "${WINEPREFIX:-}" ]; then
      export WINEPREFIX="$default_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
      if [ ! -e "$WINEPREFIX/system.reg" ]; then
        wineboot -i >/dev/null 2>&1
        wineserver -w
      fi
    fi
    # The program writes text-mode line ends; the list is read line by line.
    listing=$(wine "$@")
    status=$?
    printf '%s\n' "$listing" | tr -d '\r'
    exit $status
    ;;
esac
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "skipped: DISPLAY and WINEPREFIX are not set; source scripts/wine-env.sh first"
  exit 77
fi
exec wine "$@"
