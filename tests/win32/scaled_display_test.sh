#!/bin/bash
# The control window on a 150% display: the GoogleTest suites about DPI and keyboard reach run
# once more, in a Wine prefix of their own whose system DPI is 144, so that the other tests keep
# 96.
#   scaled_display_test.sh TESTS_EXE PREFIX
# PREFIX is made once, as a copy of the prefix scripts/wine-env.sh set up (CJK fonts included),
# with LogPixels 144 under HKCU\Control Panel\Desktop: Wine 8 reads the system DPI from there
# first, and from HKCC\Software\Fonts only when that value is missing.
set -u
tests_exe=$1
prefix=$2
marker=$prefix/.autoplayer-dpi-144

if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "skipped: DISPLAY and WINEPREFIX are not set; source scripts/wine-env.sh first"
  exit 77
fi

if [ ! -e "$marker" ]; then
  echo "scaled_display_test: making $prefix at 144 DPI"
  rm -rf "$prefix"
  cp -a "$WINEPREFIX" "$prefix" || exit 1
  WINEPREFIX=$prefix wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d 144 /f >/dev/null 2>&1
  # The server writes the registry out when it ends.
  WINEPREFIX=$prefix wineserver -w
  if ! grep -q '"LogPixels"=dword:00000090' "$prefix/user.reg"; then
    echo "FAIL: LogPixels 144 did not reach $prefix/user.reg"
    exit 1
  fi
  touch "$marker"
fi

filter='ControlWindowAt144Dpi.*:ControlWindowDpi.*:ControlWindow.TabOrder*'
filter+=':ControlWindow.ArrowKey*:Handlers.KeysAfterAStop*'
output=$(WINEPREFIX=$prefix wine "$tests_exe" --gtest_filter="$filter" 2>&1)
status=$?
WINEPREFIX=$prefix wineserver -w
printf '%s\n' "$output" | tr -d '\r'
[ "$status" -eq 0 ] || exit 1
# A test that skips here did not see 144 DPI, and would pass without having checked anything.
if printf '%s\n' "$output" | grep -q '\[  SKIPPED \]'; then
  echo "FAIL: tests skipped in the 144 DPI prefix"
  exit 1
fi
printf '%s\n' "$output" | grep -q '\[  PASSED  \] [1-9]' || { echo "FAIL: no test ran"; exit 1; }
