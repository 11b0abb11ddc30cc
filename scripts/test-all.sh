#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the portable code natively with AddressSanitizer and UndefinedBehaviorSanitizer;
#   2. the benchmarks build (Release);
#   3. the Windows build (mingw-w64): the portable tests, the Win32 GUI tests and the end-to-end
#      tests with the stand-in game, all under Wine on a private Xvfb;
#   4. the release zip (scripts/check-package.sh): packaged, unpacked and run under Wine, and
#      packaged again from a clone in another directory to the same bytes;
#   5. the BMP and recognition fuzzers for a bounded time (FUZZ_SECONDS each, default 30).
# Exits non-zero as soon as a step fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(sh scripts/jobs.sh)

bash scripts/install-deps.sh

echo "== native build and tests (ASan/UBSan)"
cmake --preset native
cmake --build --preset native -j"$jobs"
ctest --preset native -j"$jobs"

echo "== benchmarks build"
cmake --preset bench
cmake --build --preset bench -j"$jobs"

echo "== Windows build and tests under Wine"
cmake --preset mingw
cmake --build --preset mingw -j"$jobs"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh "$root/build/mingw"
trap autoplayer_wine_cleanup EXIT
ctest --preset mingw

echo "== release package"
bash scripts/check-package.sh

echo "== fuzzing"
bash fuzz/run.sh "${FUZZ_SECONDS:-30}"
