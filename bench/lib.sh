# Shared helpers for the benchmark scripts; source it from bench/<problem>.sh.
#
#   bench_setup "<time on 8 cores>" "<time on 2 cores>"
#       says what runs and for how long, runs the set-up (which also installs
#       hyperfine, prlimit and GNU time when missing), builds build/ and the floor readers, starts this script's
#       results file, and at the end says how long the script took, set-up and
#       build apart.
#   make_input <file> <generator function> [args...]
#       runs "<generator function> <file> args..." unless the file was already
#       made by the same function body with the same arguments.
#   answers_of <program> <input>
#       the path of a file with the program's answers to the input, made again
#       when the input or the program is newer.
#   floor_reader <sync|untied|stdio> <numbers|words> [answers file]
#       the command of the input floor: a reader of every token of the input
#       with that stream set-up and, given an answers file, the writer of those
#       answers in blocks of 64 KiB, the least that writing them can cost
#       (see bench/tools/floor_reader.cpp).
#   compare <title> <input> [--runs N] [--cpu-cap S] [--mem-cap GiB] -- \
#           <role> <label> <command> [<role> <label> <command> ...]
#       runs the commands on the input side by side under caps and prints one
#       line each (bench/tools/compare.py says how): role floor, ref (the
#       problem's reference), prog, or slow (runs once, capped). 32-bit
#       programs run through the host's 32-bit runner where it needs one. A
#       command that ends with "< <file>" reads that file instead of <input>.
set -euo pipefail
BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${BIN:-$BENCH_ROOT/build/bin}
WORK=${WORK:-$BENCH_ROOT/bench/out}
SCRIPT_NAME=$(basename "$0" .sh)
RESULTS=$WORK/results/$SCRIPT_NAME.tsv
mkdir -p "$WORK/results"

bench_setup() {
  BENCH_START=$SECONDS
  echo "$SCRIPT_NAME: takes about ${1:-a minute} on 8 cores, ${2:-${1:-a minute}} on 2 cores," \
    "(as measured on an otherwise idle machine), after set-up and build (which take half a" \
    "minute on 8 cores and a minute on 2 on a fresh clone)"
  BENCH_TOOLS=1 bash "$BENCH_ROOT/tools/setup.sh"
  bash "$BENCH_ROOT/tools/build.sh" "$BENCH_ROOT/build" >/dev/null
  local src=$BENCH_ROOT/bench/tools/floor_reader.cpp
  if [ ! -x "$WORK/floor-reader" ] || [ "$src" -nt "$WORK/floor-reader" ]; then
    g++ -O2 -o "$WORK/floor-reader" "$src"
  fi
  BENCH_BUILT=$SECONDS
  # Set-up has said which kind of host this is; 32-bit floors run as the
  # 32-bit programs do.
  RUN32=$(bash "$BENCH_ROOT/tools/host32.sh" runner)
  : >"$RESULTS"
  trap 'took' EXIT
}

took() {
  local setup=$(( ${BENCH_BUILT:-$SECONDS} - BENCH_START ))
  echo "$SCRIPT_NAME: took $(duration $(( SECONDS - BENCH_START - setup ))) after" \
    "$(duration $setup) of set-up and build"
}

duration() {  # duration <seconds>: "42 s" or, from 90 s on, "3 min"
  if [ "$1" -lt 90 ]; then echo "$1 s"; else echo "$(( ($1 + 30) / 60 )) min"; fi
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

answers_of() {
  local prog=$1 input=$2
  local out=$input.$(basename "${prog%% *}").answers
  if [ ! -f "$out" ] || [ "$input" -nt "$out" ] || [ "${prog%% *}" -nt "$out" ]; then
    # shellcheck disable=SC2046
    $(command_of "$prog") <"$input" >"$out.part" 2>/dev/null
    mv "$out.part" "$out"
  fi
  echo "$out"
}

floor_reader() {
  echo "$WORK/floor-reader $*"
}

# floor_reader32 ...: the same floor as a 32-bit program, for 32-bit programs.
floor_reader32() {
  local src=$BENCH_ROOT/bench/tools/floor_reader.cpp
  if [ ! -x "$WORK/floor-reader32" ] || [ "$src" -nt "$WORK/floor-reader32" ]; then
    g++ -m32 -O2 -o "$WORK/floor-reader32" "$src"
  fi
  echo "$WORK/floor-reader32 $*"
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

compare() {
  local title=$1 input=$2; shift 2
  local opts=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  shift
  local entries=()
  while [ $# -ge 3 ]; do
    entries+=("$1" "$2" "$(command_of "$3")")
    shift 3
  done
  python3 "$BENCH_ROOT/bench/tools/compare.py" --input "$input" --title "$title" \
    --results "$RESULTS" --script "$SCRIPT_NAME" --emulated "${RUN32:-}" --bin "$BIN" \
    "${opts[@]}" "${entries[@]}"
}
