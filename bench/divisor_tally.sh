#!/usr/bin/env bash
# The 32-bit divisor counter on 10^5 numbers near 2^63 - 1 (1999 runtime
# 64-bit remainders each), beside the input floor (every token read with
# scanf, nothing else).
source "$(dirname "$0")/lib.sh"
bench_setup "half a minute"

gen() {  # gen <file>: 10^5 numbers near 2^63 - 1
  python3 - "$@" <<'PY'
import random, sys
rnd = random.Random(11)
n = 10**5
with open(sys.argv[1], "w") as f:
    f.write("%d\n%s\n" % (n, "\n".join(str(2**63 - 1 - rnd.randint(0, 10**9)) for _ in range(n))))
PY
}

input=$WORK/divisor_tally_1e5.txt
make_input "$input" gen
measure_floor "floor (stdio) 1e5 numbers" "$(floor_reader stdio numbers)" "$input"
measure "divisor-tally 1e5 numbers near 2^63-1" "$BIN/divisor-tally" "$input" 3
