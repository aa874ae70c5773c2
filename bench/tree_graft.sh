#!/usr/bin/env bash
# Tree graft benchmarks: maximum-size inputs for graft-exact, beside a bare
# reader that only reads the same tokens with the same stream set-up (the
# input floor).
source "$(dirname "$0")/lib.sh"
bench_setup

gen() {  # gen <file> <shape> <shape>: one test of two trees of 10^6 vertices
  python3 - "$@" <<'PY'
import random, sys
out, shapes = sys.argv[1], sys.argv[2:]
rng = random.Random(7)
n = 10**6
with open(out, "w") as f:
    f.write("1\n")
    for shape in shapes:
        order = list(range(n)); rng.shuffle(order)
        parent = [0] * n
        parent[order[0]] = order[0] + 1
        for i in range(1, n):
            p = order[i - 1] if shape == "path" else order[0] if shape == "star" else order[rng.randrange(i)]
            parent[order[i]] = p + 1
        f.write("%d\n%s\n%s\n" % (n, " ".join(str(rng.randrange(2**31)) for _ in range(n)),
                                  " ".join(map(str, parent))))
PY
}

[ -f "$WORK/graft_paths.txt" ] || gen "$WORK/graft_paths.txt" path path
[ -f "$WORK/graft_stars.txt" ] || gen "$WORK/graft_stars.txt" star star
[ -f "$WORK/graft_random.txt" ] || gen "$WORK/graft_random.txt" random random
"$BIN/graft-casewriter" bench >"$WORK/graft_generated.txt"

reader=$WORK/graft-read-only
g++ -O2 -o "$reader" "$BENCH_ROOT/bench/tools/graft_read_only.cpp"

for input in paths stars random generated; do
  measure "graft-exact      $input" "$BIN/graft-exact" "$WORK/graft_$input.txt"
  measure "read tokens only $input" "$reader" "$WORK/graft_$input.txt"
done
