#!/usr/bin/env bash
# Range-XOR levelling at maximum size: one array of n = 10^5 random 32-bit
# values (the self-check applies every operation, about 0.75 n^2 XORs), beside
# the input floor (every token read with the program's untied streams, and its
# n - 1 operation lines written in 64 KiB blocks). xor-levelling is the
# problem's only program.
source "$(dirname "$0")/lib.sh"
bench_setup "5 seconds" "5 seconds"

gen() {  # gen <file>: one array of n = 10^5
  python3 - "$@" <<'PY'
import random, sys
rnd = random.Random(10)
n = 10**5
with open(sys.argv[1], "w") as f:
    f.write("1\n%d\n%s\n" % (n, " ".join(str(rnd.randint(-2**31, 2**31 - 1)) for _ in range(n))))
PY
}

input=$WORK/xor_levelling_1e5.txt
make_input "$input" gen
compare "one array, n = 10^5" "$input" --runs 3 -- \
  floor "floor (untied, reads, writes the operations in 64 KiB blocks)" "$(floor_reader untied numbers "$(answers_of "$BIN/xor-levelling" "$input")")" \
  ref "xor-levelling" "$(cmd "$BIN/xor-levelling")"
