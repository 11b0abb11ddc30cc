#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang with libFuzzer) and runs each one for a bounded
# time.
# Usage: fuzz/run.sh [seconds per target, default 30]
# Exits non-zero when a target crashes, leaks, trips a sanitizer or a check; the input that did
# it is left in build/fuzz/fuzz-findings/<target>/.
set -euo pipefail

seconds=${1:-30}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/fuzz
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(bash scripts/jobs.sh)" --target bmp_loader_fuzzer recognition_fuzzer board_reader_fuzzer

# A quarantine of 16 MB instead of 256 still holds every block freed while one input runs (a
# use after free within an input is caught as before), and lets memory be used again instead of
# faulted in afresh for every input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

for target in bmp_loader recognition board_reader; do
  findings=$build/fuzz-findings/$target
  corpus=$build/fuzz-corpus/$target  # grows from run to run; the seeds in the tree stay as they are
  mkdir -p "$findings" "$corpus"
  echo "== $target: $seconds s"
  # -malloc_limit_mb turns any oversized allocation into a failure. -entropic_scale_per_exec_time
  # gives quick inputs more of the time than slow ones, as many more of them run in it.
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -malloc_limit_mb=300 -entropic_scale_per_exec_time=1 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$root/fuzz/corpus/$target"
done
echo "fuzzing finished without findings"
