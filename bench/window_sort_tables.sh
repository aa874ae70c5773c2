#!/usr/bin/env bash
# Window sort table programs: window-tables, the reference, and window-smallk,
# each beside the input floor (every token read with the programs' synchronised
# streams, and window-tables' answers written in 64 KiB blocks).
#
# The problem bounds neither n nor t. Both programs take time, and write
# answers, that grow with n squared; n = 3000 keeps the answers at tens of MB:
# window-tables answers the reversed array with k = 2 in 4.5 million operation
# lines (44 MB), window-smallk the reversed array with k = 4 in 7.5 million
# (66 MB). Long arrays are taken with every window length the reference sorts
# (k = 2, 3 and 4); short ones come as many small tests.
source "$(dirname "$0")/lib.sh"
bench_setup "45 seconds" "45 seconds"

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

tables() {  # tables <title> <input> [compare options]: the two programs on one input
  local title=$1 input=$2; shift 2
  compare "$title" "$input" "$@" -- \
    floor "floor (sync, reads, writes window-tables' answers in 64 KiB blocks)" \
          "$(floor_reader sync numbers "$(answers_of "$BIN/window-tables" "$input")")" \
    ref "window-tables" "$(cmd "$BIN/window-tables")" \
    prog "window-smallk" "$(cmd "$BIN/window-smallk")"
}

# One long array per window length and order. Reversed is the heaviest order:
# with k = 2 one operation per inverted pair (n(n - 1)/2 lines from both
# programs); with k = 3 and 4 window-smallk's sliding windows write several
# times window-tables' operations. Random orders are the typical case.
for k in 2 3 4; do
  for order in reversed random; do
    input=$WORK/window_sort_${order}_k$k.txt
    make_input "$input" gen "$order" "$k"
    tables "n = 3000, $order, k = $k" "$input"
  done
done

# 10^5 short tests (n = 5 to 7, k = 2 to 4): the cost per test, table
# look-ups (window-tables' short arrays, window-smallk's whole arrays of 5
# and 6 with k = 4, where both can answer "NO") and writing many small answers.
input=$WORK/window_sort_small_tests.txt
make_input "$input" gen_small
tables "10^5 tests, n = 5..7, k = 2..4" "$input"
