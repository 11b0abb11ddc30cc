# Sets up a private X display and Wine prefix for running the Windows build under Wine.
#
#   source scripts/wine-env.sh [build-dir]     # default: build/mingw beside this script
#   ctest --test-dir build/mingw --output-on-failure
#   autoplayer_wine_cleanup                     # stops this display's Xvfb and this prefix's server
#
# Sourcing again reuses a live display and an initialised prefix, so it is cheap and idempotent.
# With AUTOPLAYER_KEEP_DISPLAY=1 a $DISPLAY that answers is used instead of a private Xvfb.
# Everything lives under the build directory: the prefix (wineprefix/), the compiled zh_CN locale
# (locale/) and the Xvfb log. Exports DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES, LANG,
# LOCPATH, AUTOPLAYER_XVFB_PID, AUTOPLAYER_DISPLAY and AUTOPLAYER_BUILD_DIR.

autoplayer_wine_env() {
  local script_dir build_dir
  script_dir=$(cd "$(dirname "${BASH_SOURCE[0]:-$0}")" && pwd)
  build_dir=${1:-$script_dir/../build/mingw}
  mkdir -p "$build_dir" || return 1
  build_dir=$(cd "$build_dir" && pwd)

  # Chinese locale, closest to the users' Windows; compiled once into the build directory.
  local locale_dir=$build_dir/locale
  if [ ! -e "$locale_dir/zh_CN.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$locale_dir"
    localedef -i zh_CN -f UTF-8 "$locale_dir/zh_CN.UTF-8" 2>/dev/null ||
      echo "wine-env: localedef zh_CN.UTF-8 failed; continuing with the C locale" >&2
  fi
  if [ -e "$locale_dir/zh_CN.UTF-8/LC_CTYPE" ]; then
    export LOCPATH=$locale_dir
    export LANG=zh_CN.UTF-8
    unset LC_ALL
  fi

  # A private Xvfb on the first free display from :71. The display of an earlier source (from this
  # shell or another one) is kept while it answers; its number and pid are kept in xvfb.env.
  local state=$build_dir/xvfb.env
  if [ -z "${AUTOPLAYER_XVFB_PID:-}" ] && [ -e "$state" ]; then
    # shellcheck disable=SC1090
    . "$state"
  fi
  if [ "${AUTOPLAYER_KEEP_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ] &&
    xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
    unset AUTOPLAYER_XVFB_PID AUTOPLAYER_DISPLAY
  elif [ -n "${AUTOPLAYER_XVFB_PID:-}" ] && kill -0 "$AUTOPLAYER_XVFB_PID" 2>/dev/null &&
    xdpyinfo -display "${AUTOPLAYER_DISPLAY:-}" >/dev/null 2>&1; then
    export AUTOPLAYER_XVFB_PID AUTOPLAYER_DISPLAY
    export DISPLAY=$AUTOPLAYER_DISPLAY
  else
    local n display=""
    for n in 71 72 73 74 75 76 77 78 79; do
      if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=:$n
        break
      fi
    done
    if [ -z "$display" ]; then
      echo "wine-env: no free display between :71 and :79" >&2
      return 1
    fi
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$build_dir/xvfb.log" 2>&1 &
    export AUTOPLAYER_XVFB_PID=$!
    export AUTOPLAYER_DISPLAY=$display
    export DISPLAY=$display
    local i
    for i in $(seq 1 50); do
      xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break
      sleep 0.1
    done
    if ! xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
      echo "wine-env: Xvfb did not start on $DISPLAY (see $build_dir/xvfb.log)" >&2
      return 1
    fi
    printf 'AUTOPLAYER_XVFB_PID=%s\nAUTOPLAYER_DISPLAY=%s\n' "$AUTOPLAYER_XVFB_PID" "$DISPLAY" >"$state"
  fi
  export AUTOPLAYER_BUILD_DIR=$build_dir

  export WINEPREFIX=$build_dir/wineprefix
  export WINEDEBUG=-all
  # No Mono or Gecko installer dialogs.
  export WINEDLLOVERRIDES="mscoree,mshtml="

  if [ ! -e "$WINEPREFIX/.autoplayer-ready" ]; then
    echo "wine-env: initialising $WINEPREFIX (about 15 s)" >&2
    wineboot -i >/dev/null 2>&1
    wineserver -w
    autoplayer_wine_fonts "$build_dir" || return 1
    touch "$WINEPREFIX/.autoplayer-ready"
  fi
}

# Chinese texts render as boxes until the prefix maps the Windows CJK fonts to an installed one
# and links the UI fonts to it.
autoplayer_wine_fonts() {
  local reg=$1/cjk-fonts.reg
  local font="WenQuanYi Micro Hei"
  # REG_MULTI_SZ value "wqy-microhei.ttc,WenQuanYi Micro Hei" as UTF-16LE with two terminators.
  local link
  link=$(printf 'wqy-microhei.ttc,%s' "$font" | iconv -f UTF-8 -t UTF-16LE | xxd -p | tr -d '\n' |
    sed 's/../&,/g')
  link="hex(7):${link}00,00,00,00"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    local f
    for f in "SimSun" "NSimSun" "Microsoft YaHei" "SimHei"; do
      printf '"%s"="%s"\r\n' "$f" "$font"
    done
    printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
    for f in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
      printf '"%s"=%s\r\n' "$f" "$link"
    done
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
  wineserver -w
  if ! grep -q 'Microsoft YaHei' "$WINEPREFIX/user.reg"; then
    echo "wine-env: font replacements were not imported" >&2
    return 1
  fi
}

# Safe under `set -e`: nothing here may fail, since a wineserver that already ended answers with
# an error and a trap that stops half-way would leave Xvfb running.
autoplayer_wine_cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
  fi
  if [ -n "${AUTOPLAYER_XVFB_PID:-}" ]; then
    kill "$AUTOPLAYER_XVFB_PID" 2>/dev/null || true
    wait "$AUTOPLAYER_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${AUTOPLAYER_BUILD_DIR:-}" ]; then
    rm -f "$AUTOPLAYER_BUILD_DIR/xvfb.env"
  fi
  unset AUTOPLAYER_XVFB_PID AUTOPLAYER_DISPLAY DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
}

autoplayer_wine_env "$@"
