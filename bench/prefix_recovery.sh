#!/usr/bin/env bash
# Prefix-sum recovery at maximum size: one test of n = 10^6 (2 * 10^6 values,
# shuffled) for both programs, beside the input floor (every token read with
# the programs' untied streams, and prefix-multiset's answer line written) and
# prefix-multiset, the reference.
source "$(dirname "$0")/lib.sh"
bench_setup "20 seconds" "20 seconds"

gen() {  # gen <file>: one test of n = 10^6
  python3 - "$@" <<'PY'
import random, sys
from itertools import accumulate
rnd = random.Random(9)
n = 10**6
a = sorted(rnd.randint(0, 10**12) for _ in range(n))
values = a + list(accumulate(a))
rnd.shuffle(values)
with open(sys.argv[1], "w") as f:
    f.write("1\n%d\n%s\n" % (n, " ".join(map(str, values))))
PY
}

input=$WORK/prefix_recovery_1e6.txt
make_input "$input" gen
compare "one test, n = 10^6" "$input" -- \
  floor "floor (untied, reads, writes the answers in 64 KiB blocks)" "$(floor_reader untied numbers "$(answers_of "$BIN/prefix-multiset" "$input")")" \
  ref "prefix-multiset" "$(cmd "$BIN/prefix-multiset")" \
  prog "prefix-counting" "$(cmd "$BIN/prefix-counting")"
