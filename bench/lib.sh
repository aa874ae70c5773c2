# Shared helpers for the benchmark scripts; source it from bench/<problem>.sh.
#   measure <label> <program> <input file> [runs]
# prints the median wall time over the runs (hyperfine) and the peak resident
# memory of one run (GNU time), one line per call.
set -euo pipefail
BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${BIN:-$BENCH_ROOT/build/bin}
WORK=${WORK:-$BENCH_ROOT/bench/out}
mkdir -p "$WORK"

bench_setup() {
  local missing=()
  command -v hyperfine >/dev/null || missing+=(hyperfine)
  [ -x /usr/bin/time ] || missing+=(time)
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
  bash "$BENCH_ROOT/tools/build.sh" "$BENCH_ROOT/build" >/dev/null
}

measure() {
  local label=$1 prog=$2 input=$3 runs=${4:-5}
  local json=$WORK/hyperfine.json
  hyperfine --runs "$runs" --warmup 1 --output null --export-json "$json" \
    "$(printf '%q <%q' "$prog" "$input")" >/dev/null 2>&1 || {
    echo "$label: run failed"; return 0; }
  local median
  median=$(python3 -c 'import json,sys; print("%.3f" % json.load(open(sys.argv[1]))["results"][0]["median"])' "$json")
  local peak
  /usr/bin/time -f "%M" -o "$WORK/time.txt" "$prog" <"$input" >/dev/null 2>/dev/null || true
  peak=$(tail -1 "$WORK/time.txt")
  printf '%-48s median %8s s   peak %8s KiB\n' "$label" "$median" "$peak"
}
