#!/usr/bin/env bash
# Set-up, build, and the whole test suite through CTest: first the normal -O2
# build, then the same suite on an address and undefined-behaviour sanitizer
# build (tests labelled "slow" are left out there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/tools/setup.sh"

bash "$root/tools/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

bash "$root/tools/build.sh" "$root/build-san" -DSANITIZE=ON
(cd "$root/build-san" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -LE slow)
