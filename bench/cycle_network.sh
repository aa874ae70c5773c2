#!/usr/bin/env bash
# Single-cycle network benchmarks: one test at the capacity of 16 vertices,
# the complete graph with random weights, with all weights equal, and with
# every pair joined twice. cycle-network is the reference; cycle-network-heavy
# runs beside it on the two densest inputs (one run each, capped).
source "$(dirname "$0")/lib.sh"
bench_setup "4 minutes"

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

FLOOR=$(floor_reader untied numbers)
for shape in random equal double; do
  input=$WORK/cycle_$shape.txt
  make_input "$input" gen "$shape"
  measure_floor "input floor          n=16 complete $shape" "$FLOOR" "$input"
  measure_ref "cycle-network        n=16 complete $shape" "$BIN/cycle-network" "$input"
  if [ "$shape" != random ]; then
    measure_capped "cycle-network-heavy  n=16 complete $shape" "$BIN/cycle-network-heavy" "$input" 4 120
  fi
done
