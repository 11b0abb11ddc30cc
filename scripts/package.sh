#!/usr/bin/env bash
# Builds the release a Windows user downloads: the Release configuration of the Windows program
# with mingw-w64 (the `release` preset: build/release, no tests, reproducible), from scratch,
# and writes
#   dist/autoplayer-<version>-win64.zip   autoplayer.exe, README.txt (the user guide, made from
#                                         docs/user-guide.txt.in), licenses/, SHA256SUMS
#   dist/SHA256SUMS                       the zip's checksum
# The version is the one in CMakeLists.txt's project(). The zip's time stamps are
# SOURCE_DATE_EPOCH, or else the last commit's time, so that the same commit gives the same
# bytes wherever it is built (scripts/check-package.sh checks that).
#
#   bash scripts/package.sh      # as root on Debian: installs what is missing first
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(sh scripts/jobs.sh)

bash scripts/install-deps.sh release

# A release is never built on top of an earlier build's objects or cache.
rm -rf build/release
cmake --preset release
cmake --build --preset release -j"$jobs"
