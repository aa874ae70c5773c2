#!/usr/bin/env bash
# tools/build.sh <build dir> [cmake options...]: configures and builds everything.
set -euo pipefail
dir=$1; shift
cmake -S "$(dirname "$0")/.." -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
