#!/usr/bin/env bash
# Installs, as root on Debian, the packages that are missing.
#   scripts/install-deps.sh           everything the builds, tests and fuzzers need
#   scripts/install-deps.sh windows   only what building the Windows programs and running them
#                                     under Wine needs (the demo and the speed script)
#   scripts/install-deps.sh release   only what building the release zip needs (package.sh)
# Several groups may be named at once.
set -euo pipefail

windows=(
  cmake ninja-build googletest
  g++-mingw-w64-x86-64 libz-mingw-w64-dev
  wine wine64 xvfb xdotool x11-utils imagemagick fonts-wqy-microhei locales xxd unzip
)
native=(
  g++ git pkg-config libgtest-dev libbenchmark-dev zlib1g-dev
  clang libclang-rt-14-dev
)
# The zip is written by Debian's python3; git gives the last commit's time for its time stamps.
release=(
  cmake ninja-build g++-mingw-w64-x86-64 libz-mingw-w64-dev python3 git
)
packages=()
for group in "${@:-all}"; do
  case $group in
    windows) packages+=("${windows[@]}") ;;
    release) packages+=("${release[@]}") ;;
    all) packages+=("${windows[@]}" "${native[@]}" "${release[@]}") ;;
    *) echo "install-deps: unknown group $group (all, windows, release)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: these packages are missing; install them as root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
