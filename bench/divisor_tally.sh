#!/usr/bin/env bash
# The 32-bit divisor counter on 10^5 numbers near 2^63 - 1 (1999 runtime
# 64-bit remainders each), beside the input floor: a 32-bit reader of every
# token with scanf that writes the answers in 64 KiB blocks, run the way
# the program runs (through qemu-i386 on hosts that cannot start 32-bit
# programs). divisor-tally is the problem's only program.
source "$(dirname "$0")/lib.sh"
bench_setup "40 seconds (through qemu-i386; less where 32-bit programs start natively)" "40 seconds"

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
compare "10^5 numbers near 2^63 - 1" "$input" --runs 3 -- \
  floor "floor (32-bit, stdio, reads, writes the answers in 64 KiB blocks)" "$(floor_reader32 stdio numbers "$(answers_of "$BIN/divisor-tally" "$input")")" \
  ref "divisor-tally" "$(cmd "$BIN/divisor-tally")"
