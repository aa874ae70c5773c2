#!/usr/bin/env bash
# Window sort table programs (window-tables, window-smallk): one array of
# n = 3000, reversed and random, for k = 2, 3 and 4; and 10^5 small tests of
# n from 5 to 7 with k from 2 to 4. Median time and peak memory per program.
source "$(dirname "$0")/lib.sh"
bench_setup

python3 - "$WORK" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(2026)
n = 3000
for k in (2, 3, 4):
    rev = list(range(n, 0, -1))
    rnd = list(range(1, n + 1))
    rng.shuffle(rnd)
    for name, a in (("reversed", rev), ("random", rnd)):
        with open(f"{work}/ws_{name}_k{k}.txt", "w") as f:
            f.write(f"1\n{n} {k}\n{' '.join(map(str, a))}\n")
t = 100000
out = [str(t)]
for _ in range(t):
    m = rng.randint(5, 7)
    a = list(range(1, m + 1))
    rng.shuffle(a)
    out.append(f"{m} {rng.randint(2, 4)}\n{' '.join(map(str, a))}")
with open(f"{work}/ws_small_tests.txt", "w") as f:
    f.write("\n".join(out) + "\n")
PY

for prog in window-tables window-smallk; do
  for k in 2 3 4; do
    for order in reversed random; do
      measure "$prog n=3000 $order k=$k" "$BIN/$prog" "$WORK/ws_${order}_k$k.txt"
    done
  done
  measure "$prog 10^5 tests n=5..7 k=2..4" "$BIN/$prog" "$WORK/ws_small_tests.txt"
done
