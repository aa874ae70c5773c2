# Shared helpers for the benchmark scripts; source it from bench/<problem>.sh.
#
# A command is handed to compare as one string of shell-quoted words (every
# word in single quotes, made by cmd), so that paths and arguments with blanks
# or any other letters stay whole words on their way to the programs.
#
#   bench_setup "<time on 8 cores>" "<time on 2 cores>"
#       says what runs and for how long, runs the set-up (which also installs
#       hyperfine, prlimit and GNU time when missing), builds build/ and the floor readers, starts this script's
#       results file, and at the end says how long the script took, set-up and
#       build apart, and ends the script with a failure where a program could
#       not be started.
#   make_input <file> <generator function> [args...]
#       runs "<generator function> <file> args..." unless the file was already
#       made by the same function body with the same arguments.
#   answers_of <program> <input>
#       the path of a file with the program's answers to the input (a program
#       path), made again when the input or the program is newer.
#   cmd <program> [args...]
#       the command that runs the program with those arguments.
#   cmd_reading <file> <program> [args...]
#       the same command reading <file> instead of the compared input.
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
#       program that cannot be started (not found, not executable) gets a line
#       that says so, the script goes on with its other comparisons and ends
#       with status 1.
#   measured <command> [args...]
#       runs a tool that measures programs (compare.py, merge_live.py): its
#       status NOT_STARTED_STATUS counts as above, any other failure stops the
#       script.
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
  # 32-bit programs do. The runner is one word: its path may hold blanks.
  local runner
  runner=$(bash "$BENCH_ROOT/tools/host32.sh" runner)
  RUN32=()
  if [ -n "$runner" ]; then RUN32=("$runner"); fi
  : >"$RESULTS"
  trap 'took' EXIT
}

# The status with which compare.py and merge_live.py end when a program of
# theirs could not be started; the number of such runs of this script.
NOT_STARTED_STATUS=3
NOT_STARTED=0

took() {
  local rc=$?
  local setup=$(( ${BENCH_BUILT:-$SECONDS} - BENCH_START ))
  echo "$SCRIPT_NAME: took $(duration $(( SECONDS - BENCH_START - setup ))) after" \
    "$(duration $setup) of set-up and build"
  if [ "$NOT_STARTED" -gt 0 ]; then
    echo "$SCRIPT_NAME: failed: in $NOT_STARTED of its comparisons a program could not be" \
      "started (see its line above)" >&2
    [ "$rc" -ne 0 ] || exit 1
  fi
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
  local out
  out=$input.$(basename "$prog").answers
  if [ ! -f "$out" ] || [ "$input" -nt "$out" ] || [ "$prog" -nt "$out" ]; then
    local run=("$prog")
    if is_32_bit "$prog"; then run=(${RUN32[@]+"${RUN32[@]}"} "$prog"); fi
    if ! "${run[@]}" <"$input" >"$out.part" 2>/dev/null; then
      # No answers to keep: the program's own line in compare says why.
      rm -f "$out.part"
      echo "$SCRIPT_NAME: $prog gave no answers to $input: its floor writes none" >&2
      echo /dev/null
      return 0
    fi
    mv "$out.part" "$out"
  fi
  echo "$out"
}

is_32_bit() {  # is_32_bit <file>: an ELF file of class 32
  [ -f "$1" ] && [ -r "$1" ] && [ "$(head -c5 "$1" | od -An -tx1 | tr -d ' \n')" = 7f454c4601 ]
}

# cmd <word>...: the words, each in single quotes (a quote within a word as
# '\''), one string that Python's shlex.split and sh both take apart into
# exactly those words.
cmd() {
  local quoted=() word q="'"
  for word in "$@"; do
    quoted+=("'${word//$q/$q\\$q$q}'")
  done
  printf '%s\n' "${quoted[*]}"
}

# cmd_reading <file> <word>...: the command reading <file>.
cmd_reading() {
  local file=$1; shift
  printf '%s < %s\n' "$(cmd "$@")" "$(cmd "$file")"
}

floor_reader() {
  cmd "$WORK/floor-reader" "$@"
}

# floor_reader32 ...: the same floor as a 32-bit program, for 32-bit programs.
floor_reader32() {
  local src=$BENCH_ROOT/bench/tools/floor_reader.cpp
  if [ ! -x "$WORK/floor-reader32" ] || [ "$src" -nt "$WORK/floor-reader32" ]; then
    g++ -m32 -O2 -o "$WORK/floor-reader32" "$src"
  fi
  cmd "$WORK/floor-reader32" "$@"
}

measured() {
  local rc=0
  "$@" || rc=$?
  if [ "$rc" -eq "$NOT_STARTED_STATUS" ]; then
    NOT_STARTED=$(( NOT_STARTED + 1 ))
  elif [ "$rc" -ne 0 ]; then
    return "$rc"
  fi
}

compare() {
  local title=$1 input=$2; shift 2
  local opts=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  shift
  local entries=()
  while [ $# -ge 3 ]; do
    entries+=("$1" "$2" "$3")
    shift 3
  done
  measured python3 "$BENCH_ROOT/bench/tools/compare.py" --input "$input" --title "$title" \
    --results "$RESULTS" --script "$SCRIPT_NAME" --emulated "${RUN32[0]:-}" --bin "$BIN" \
    ${opts[@]+"${opts[@]}"} "${entries[@]}"
}
