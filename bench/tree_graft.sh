#!/usr/bin/env bash
# Tree graft benchmarks: one test of two trees of 10^6 vertices for each shape
# (paths, stars, random trees) and the generator's file, for graft-exact and
# graft-sampled. Each time stands beside the input floor: every token read
# with the program's stream set-up (graft-exact's synchronised, graft-sampled's
# untied), nothing else. graft-sampled spends up to one second of process time
# per test by design.
source "$(dirname "$0")/lib.sh"
bench_setup "3 minutes (the first run generates 100 MB of input)"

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

generated() {  # generated <file> <seed>: the generator's file
  "$BIN/graft-casewriter" "$2" >"$1"
}

make_input "$WORK/graft_paths.txt" gen path path
make_input "$WORK/graft_stars.txt" gen star star
make_input "$WORK/graft_random.txt" gen random random
generated "$WORK/graft_generated.txt" bench

for input in paths stars random generated; do
  file=$WORK/graft_$input.txt
  measure_floor "floor (sync) $input" "$(floor_reader sync numbers)" "$file"
  measure "graft-exact $input" "$BIN/graft-exact" "$file"
  measure_floor "floor (untied) $input" "$(floor_reader untied numbers)" "$file"
  measure "graft-sampled $input" "$BIN/graft-sampled" "$file"
done
