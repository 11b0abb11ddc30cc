#!/bin/sh
# The number of parallel build and test jobs every script uses: $JOBS, or the machine's cores.
echo "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
