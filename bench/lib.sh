# Shared helpers for the benchmark scripts; source it from bench/<problem>.sh.
#
#   bench_setup "<rough duration>"
#       says what runs and for how long, installs hyperfine and GNU time
#       quietly when missing, builds build/ and the floor reader.
#   make_input <file> <generator function> [args...]
#       runs "<generator function> <file> args..." unless the file was already
#       made by the same function body with the same arguments.
#   floor_reader <sync|untied|stdio> <numbers|words>
#       the command of the input floor: a reader of every token of the input
#       with that stream set-up, doing nothing else.
#   measure_floor <label> "<reader command>" <input> [runs]
#   measure_ref   <label> <program> <input> [runs]
#   measure       <label> <program> <input> [runs]
#       median wall time over the runs (hyperfine) and peak resident memory of
#       one run (GNU time), one line per call, with the time as a ratio to the
#       floor and to the reference measured on the same input in this run.
#   measure_capped <label> <program> <input> <GiB> <seconds>
#       one run under an address-space cap and a time cap; prints the time and
#       ratios, or "over the cap" when a cap stopped it.
set -euo pipefail
BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${BIN:-$BENCH_ROOT/build/bin}
WORK=${WORK:-$BENCH_ROOT/bench/out}
mkdir -p "$WORK"

declare -A FLOOR_OF=() REF_OF=()
LAST_MEDIAN=""

bench_setup() {
  echo "$(basename "$0"): takes about ${1:-a minute}"
  local missing=()
  command -v hyperfine >/dev/null || missing+=(hyperfine)
  [ -x /usr/bin/time ] || missing+=(time)
  command -v prlimit >/dev/null || missing+=(util-linux)
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq >/dev/null 2>&1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1
  fi
  bash "$BENCH_ROOT/tools/build.sh" "$BENCH_ROOT/build" >/dev/null
  local src=$BENCH_ROOT/bench/tools/floor_reader.cpp
  if [ ! -x "$WORK/floor-reader" ] || [ "$src" -nt "$WORK/floor-reader" ]; then
    g++ -O2 -o "$WORK/floor-reader" "$src"
  fi
  RUN32=$(bash "$BENCH_ROOT/tools/host32.sh" runner)
  if [ -n "$RUN32" ]; then
    echo "this host cannot start 32-bit x86 programs: they run through $RUN32"
  fi
}

make_input() {
  local file=$1 gen=$2; shift 2
  local stamp
  stamp=$( { declare -f "$gen"; printf '%s\n' "$@"; } | sha1sum | cut -d' ' -f1)
  if [ -f "$file" ] && [ "$(cat "$file.stamp" 2>/dev/null)" = "$stamp" ]; then
    return 0
  fi
  rm -f "$file.stamp"
  "$gen" "$file" "$@"
  echo "$stamp" >"$file.stamp"
}

floor_reader() {
  echo "$WORK/floor-reader $1 $2"
}

# ratios <input> <seconds>: " x<r> floor  x<r> ref" for what is known of the input.
ratios() {
  local input=$1 t=$2 out=""
  if [ -n "${FLOOR_OF[$input]:-}" ]; then
    out+=$(python3 -c 'import sys; a,b=map(float,sys.argv[1:]); print("  x%.2f floor" % (a/b) if b > 0 else "  x- floor")' "$t" "${FLOOR_OF[$input]}")
  fi
  if [ -n "${REF_OF[$input]:-}" ]; then
    out+=$(python3 -c 'import sys; a,b=map(float,sys.argv[1:]); print("  x%.2f ref" % (a/b) if b > 0 else "  x- ref")' "$t" "${REF_OF[$input]}")
  fi
  printf '%s' "$out"
}

# The program command is used as it stands (a path, optionally with arguments);
# 32-bit programs run through the host's 32-bit runner when it needs one.
command_of() {
  local prog=$1
  if [ -n "${RUN32:-}" ] && [ -f "${prog%% *}" ] && \
     [ "$(od -An -j4 -N1 -tu1 "${prog%% *}" | tr -d ' ')" = 1 ]; then
    echo "$RUN32 $prog"
  else
    echo "$prog"
  fi
}

measure() {
  local label=$1 prog=$2 input=$3 runs=${4:-5}
  local cmd json=$WORK/hyperfine.json
  cmd=$(command_of "$prog")
  LAST_MEDIAN=""
  hyperfine --runs "$runs" --warmup 1 --output null --export-json "$json" \
    "$cmd <$(printf '%q' "$input")" >/dev/null 2>&1 || {
    echo "$label: run failed"; return 0; }
  LAST_MEDIAN=$(python3 -c 'import json,sys; print("%.4f" % json.load(open(sys.argv[1]))["results"][0]["median"])' "$json")
  local peak
  # shellcheck disable=SC2086
  /usr/bin/time -f "%M" -o "$WORK/time.txt" $cmd <"$input" >/dev/null 2>/dev/null || true
  peak=$(tail -1 "$WORK/time.txt")
  printf '%-52s median %8.3f s   peak %8s KiB%s\n' "$label" "$LAST_MEDIAN" "$peak" \
    "$(ratios "$input" "$LAST_MEDIAN")"
}

measure_floor() {
  unset "FLOOR_OF[$3]"
  measure "$@"
  [ -z "$LAST_MEDIAN" ] || FLOOR_OF[$3]=$LAST_MEDIAN
}

measure_ref() {
  measure "$@"
  [ -z "$LAST_MEDIAN" ] || REF_OF[$3]=$LAST_MEDIAN
}

measure_capped() {
  local label=$1 prog=$2 input=$3 gib=$4 secs=$5
  local cmd rc=0
  cmd=$(command_of "$prog")
  LAST_MEDIAN=""
  # shellcheck disable=SC2086
  prlimit --as=$((gib << 30)) /usr/bin/time -f "%e %M" -o "$WORK/time.txt" \
    timeout -k 5 "$secs" $cmd <"$input" >/dev/null 2>"$WORK/capped.err" || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    printf '%-52s over the cap (over %s s)\n' "$label" "$secs"
  elif [ "$rc" -ne 0 ]; then
    if grep -q -E 'bad_alloc|annot allocate|out of memory' "$WORK/capped.err" || [ "$rc" -ge 128 ]; then
      printf '%-52s over the cap (over %s GiB)\n' "$label" "$gib"
    else
      printf '%-52s run failed (status %s)\n' "$label" "$rc"
    fi
  else
    local t peak
    read -r t peak < <(tail -1 "$WORK/time.txt")
    LAST_MEDIAN=$t
    printf '%-52s once   %8.3f s   peak %8s KiB%s\n' "$label" "$t" "$peak" "$(ratios "$input" "$t")"
  fi
}
