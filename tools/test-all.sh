#!/usr/bin/env bash
# Set-up, build, and the whole test suite through CTest: first the normal -O2
# build, then the same suite on an address and undefined-behaviour sanitizer
# build (tests labelled "slow" are left out there). Both builds run even when
# the first has failures; one summary line per build at the end, and a
# non-zero status when anything failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/tools/setup.sh" || exit 1

summary=()
failed=0

# suite <name> <build dir> <ctest options> -- <cmake options>
suite() {
  local name=$1 dir=$2; shift 2
  local ctest_opts=() cmake_opts=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do ctest_opts+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  cmake_opts=("$@")
  echo "== $name build ($dir): building"
  if ! bash "$root/tools/build.sh" "$dir" "${cmake_opts[@]}"; then
    summary+=("$name build: FAILED to build")
    failed=1
    return
  fi
  local log="$dir/ctest-summary.log"
  echo "== $name build ($dir): running the tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "${ctest_opts[@]}") | tee "$log"
  local rc=${PIPESTATUS[0]}
  local line
  line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
  summary+=("$name build: ${line:-no test summary}")
  [ "$rc" -eq 0 ] || failed=1
}

suite "plain" "$root/build"
export ASAN_OPTIONS=detect_leaks=1
suite "sanitizer" "$root/build-san" -LE slow -- -DSANITIZE=ON

echo
printf '%s\n' "${summary[@]}"
exit $failed
