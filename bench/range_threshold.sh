#!/usr/bin/env bash
# Range threshold benchmarks: range-sweep on maximum-size single-test inputs.
source "$(dirname "$0")/lib.sh"
bench_setup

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

gen "$WORK/rt-perm-1e5.txt"   100000 100000 perm   1
gen "$WORK/rt-random-1e5.txt" 100000 100000 random 2
gen "$WORK/rt-twice-1e5.txt"  100000 100000 twice  3
gen "$WORK/rt-random-2e5.txt" 200000 200000 random 4

measure "range-sweep n=q=1e5 permutation"     "$BIN/range-sweep" "$WORK/rt-perm-1e5.txt"
measure "range-sweep n=q=1e5 random 0..2n"    "$BIN/range-sweep" "$WORK/rt-random-1e5.txt"
measure "range-sweep n=q=1e5 every value twice" "$BIN/range-sweep" "$WORK/rt-twice-1e5.txt"
measure "range-sweep n=q=2e5 random 0..2n"    "$BIN/range-sweep" "$WORK/rt-random-2e5.txt"
