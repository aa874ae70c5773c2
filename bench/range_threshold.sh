#!/usr/bin/env bash
# Range threshold benchmarks: range-sweep, the reference, on maximum-size
# single-test inputs; then both counting programs beside it on the shapes that
# make them slow (many queries over long ranges with many distinct values, one
# long range of pairs), one run each under a 60 s time cap.
source "$(dirname "$0")/lib.sh"
bench_setup "9 minutes"

# gen <file> <n> <q> <kind> <seed>: one test of n values and q random ranges.
gen() {
  python3 - "$@" <<'PY'
import random, sys
path, n, q, kind, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], int(sys.argv[5])
rng = random.Random(seed)
if kind == "perm":
    a = list(range(1, n + 1)); rng.shuffle(a)
elif kind == "twice":
    a = [v for v in range(1, n // 2 + 1) for _ in (0, 1)] + [1] * (n % 2); rng.shuffle(a)
else:
    a = [rng.randint(0, 2 * n) for _ in range(n)]
lines = ["1", "%d %d" % (n, q), " ".join(map(str, a))]
for _ in range(q):
    l, r = sorted((rng.randint(1, n), rng.randint(1, n)))
    lines.append("%d %d" % (l, r))
with open(path, "w") as f:
    f.write("\n".join(lines) + "\n")
PY
}

# gen_slow <file> <n> <q> <shape> <seed>
#   long:  n values drawn from 0..2n (about 63% of them distinct), q ranges
#          that each start in the first tenth and end in the last tenth;
#   pairs: every value 1..n/2 twice, shuffled, and q copies of the range 1..n.
gen_slow() {
  python3 - "$@" <<'PY'
import random, sys
path, n, q, shape, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], int(sys.argv[5])
rng = random.Random(seed)
if shape == "long":
    a = [rng.randint(0, 2 * n) for _ in range(n)]
    queries = [(rng.randint(1, n // 10 + 1), rng.randint(n - n // 10, n)) for _ in range(q)]
else:
    a = [v for v in range(1, n // 2 + 1) for _ in (0, 1)]
    rng.shuffle(a)
    queries = [(1, n)] * q
with open(path, "w") as f:
    f.write("1\n%d %d\n%s\n" % (n, q, " ".join(map(str, a))))
    f.writelines("%d %d\n" % lr for lr in queries)
PY
}

FLOOR=$(floor_reader untied numbers)

for row in "perm-1e5 100000 100000 perm 1" "random-1e5 100000 100000 random 2" \
            "twice-1e5 100000 100000 twice 3" "random-2e5 200000 200000 random 4"; do
  read -r name n q kind seed <<<"$row"
  input=$WORK/rt-$name.txt
  make_input "$input" gen "$n" "$q" "$kind" "$seed"
  measure_floor "input floor  n=q=$n $kind" "$FLOOR" "$input"
  measure "range-sweep  n=q=$n $kind" "$BIN/range-sweep" "$input"
done

for row in "long 500 500" "long 2000 2000" "long 100000 100000" "pairs 10000 1" "pairs 100000 1"; do
  read -r shape n q <<<"$row"
  input=$WORK/rt-slow-$shape-$n-$q.txt
  make_input "$input" gen_slow "$n" "$q" "$shape" 5
  what="$shape n=$n q=$q"
  measure_floor "input floor            $what" "$FLOOR" "$input"
  measure_ref "range-sweep            $what" "$BIN/range-sweep" "$input"
  measure_capped "range-count-ordered    $what" "$BIN/range-count-ordered" "$input" 4 60
  measure_capped "range-count-unordered  $what" "$BIN/range-count-unordered" "$input" 4 60
done
