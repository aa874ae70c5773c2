#!/usr/bin/env bash
# Range threshold queries: range-sweep (the reference), range-count-ordered and
# range-count-unordered on tests of n = 100010 values (the counting programs'
# capacity; range-sweep takes values 0..2n, which every test here keeps to)
# and q = 100010 queries (the problem bounds no q; as many as values), or one
# query. The floor reads every token with the programs' stream set-up
# (untied) and writes range-sweep's answer lines in 64 KiB blocks.
#
# The counting programs count every range afresh and test candidate values
# with a heap over the range's distinct values: their time grows with the
# total length of the ranges and with the square of a range's distinct count.
# Where that is out of reach they run once, under a CPU-time cap of 15 s.
source "$(dirname "$0")/lib.sh"
bench_setup "1.5 minutes" "1.5 minutes"

# gen <file> <random|short|pairs>: one test of n = 100010 values.
#   random: values drawn from 0..2n, q = n ranges with both ends uniform;
#   short:  the same values, q = n ranges of 1 to 10 values;
#   pairs:  every value 1..n/2 twice, shuffled, and the single range 1..n.
gen() {
  python3 - "$@" <<'PY'
import random, sys
path, shape = sys.argv[1:]
rng = random.Random(6)
n = 100010
if shape == "pairs":
    a = [v for v in range(1, n // 2 + 1) for _ in (0, 1)]
    rng.shuffle(a)
    queries = [(1, n)]
else:
    a = [rng.randint(0, 2 * n) for _ in range(n)]
    queries = []
    for _ in range(n):
        if shape == "random":
            queries.append(tuple(sorted((rng.randint(1, n), rng.randint(1, n)))))
        else:
            length = rng.randint(1, 10)
            l = rng.randint(1, n - length + 1)
            queries.append((l, l + length - 1))
with open(path, "w") as f:
    f.write("1\n%d %d\n%s\n" % (n, len(queries), " ".join(map(str, a))))
    f.writelines("%d %d\n" % lr for lr in queries)
PY
}

floor_of() {  # floor_of <input>: the floor with range-sweep's answers
  floor_reader untied numbers "$(answers_of "$BIN/range-sweep" "$1")"
}

# bench_input <generator kind> <title> <role of the counting programs> <floor label>
bench_input() {
  local input=$WORK/range_$1.txt
  make_input "$input" gen "$1"
  compare "$2" "$input" --runs 3 --cpu-cap 15 -- \
    floor "$4" "$(floor_of "$input")" \
    ref "range-sweep" "$(cmd "$BIN/range-sweep")" \
    "$3" "range-count-ordered" "$(cmd "$BIN/range-count-ordered")" \
    "$3" "range-count-unordered" "$(cmd "$BIN/range-count-unordered")"
}

# Random ranges, a third of the array long on average: about 3 * 10^9 map
# updates for the counts alone, out of the counting programs' reach.
bench_input random "n = q = 100010, random ranges" slow "floor (untied, reads, writes the answers in 64 KiB blocks)"

# Short ranges (1 to 10 values): the per-query work is tiny, and the counting
# programs, which build no trees, finish before range-sweep.
bench_input short "n = q = 100010, ranges of 1 to 10 values" prog "floor (untied, reads, writes the answers in 64 KiB blocks)"

# One query over 50005 values that occur twice each: every value from 2 to
# 50005 qualifies, so both counting programs would build a heap of 50005
# entries for every one of them; a single query is out of their reach.
bench_input pairs "n = 100010 (every value twice), one query over all of it" slow \
  "floor (untied, reads, writes the answer in 64 KiB blocks)"
