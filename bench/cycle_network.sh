#!/usr/bin/env bash
# Single-cycle network benchmarks: one test at the capacity of 16 vertices,
# the complete graph with random weights, with all weights equal, and with
# every pair joined twice.
source "$(dirname "$0")/lib.sh"
bench_setup

gen() {  # gen <file> <random|equal|double>
  python3 - "$@" <<'PY'
import random, sys
out, shape = sys.argv[1:]
rng = random.Random(16)
n = 16
pairs = [(u, v) for u in range(1, n + 1) for v in range(u + 1, n + 1)]
if shape == "double":
    pairs = pairs + [(v, u) for u, v in pairs]
weight = (lambda: 1000000000) if shape == "equal" else (lambda: rng.randint(1, 10**9))
with open(out, "w") as f:
    f.write("1\n%d %d\n" % (n, len(pairs)))
    f.writelines("%d %d %d\n" % (u, v, weight()) for u, v in pairs)
PY
}

for shape in random equal double; do
  [ -f "$WORK/cycle_$shape.txt" ] || gen "$WORK/cycle_$shape.txt" $shape
done
for shape in random equal double; do
  measure "cycle-network  n=16 complete $shape" "$BIN/cycle-network" "$WORK/cycle_$shape.txt"
done
