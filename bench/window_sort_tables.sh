#!/usr/bin/env bash
# Window sort table programs (window-tables, window-smallk): one array of
# n = 3000, reversed and random, for k = 2, 3 and 4; and 10^5 small tests of
# n from 5 to 7 with k from 2 to 4. Each time stands beside the input floor
# (every token read with the programs' synchronised streams, nothing else).
source "$(dirname "$0")/lib.sh"
bench_setup "2 minutes"

gen() {  # gen <file> <order> <k>: one array of 3000, reversed or random
  python3 - "$@" <<'PY'
import random, sys
out, order, k = sys.argv[1], sys.argv[2], int(sys.argv[3])
n = 3000
a = list(range(n, 0, -1))
if order == "random":
    random.Random(2026 + k).shuffle(a)
with open(out, "w") as f:
    f.write(f"1\n{n} {k}\n{' '.join(map(str, a))}\n")
PY
}

gen_small() {  # gen_small <file>: 10^5 tests of n = 5..7, k = 2..4
  python3 - "$@" <<'PY'
import random, sys
rng = random.Random(2026)
t = 100000
out = [str(t)]
for _ in range(t):
    m = rng.randint(5, 7)
    a = list(range(1, m + 1))
    rng.shuffle(a)
    out.append(f"{m} {rng.randint(2, 4)}\n{' '.join(map(str, a))}")
with open(sys.argv[1], "w") as f:
    f.write("\n".join(out) + "\n")
PY
}

inputs=()
for k in 2 3 4; do
  for order in reversed random; do
    make_input "$WORK/ws_${order}_k$k.txt" gen "$order" "$k"
    inputs+=("n=3000 $order k=$k:$WORK/ws_${order}_k$k.txt")
  done
done
make_input "$WORK/ws_small_tests.txt" gen_small
inputs+=("10^5 tests n=5..7 k=2..4:$WORK/ws_small_tests.txt")

for entry in "${inputs[@]}"; do
  label=${entry%%:*} input=${entry#*:}
  measure_floor "floor (sync) $label" "$(floor_reader sync numbers)" "$input"
  for prog in window-tables window-smallk; do
    measure "$prog $label" "$BIN/$prog" "$input"
  done
done
