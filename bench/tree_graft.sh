#!/usr/bin/env bash
# Tree graft: one test of two trees of 10^6 vertices each (values 0..2^31 - 1)
# for each of three shapes, two stars of the generator's size, and the
# generator's own file, for graft-exact, the reference, and graft-sampled. The
# problem bounds neither n nor m; 10^6 per tree is 33 times the generator's
# 30000.
# Two floors write graft-exact's answer lines in 64 KiB blocks after reading
# every token: the first with graft-sampled's stream set-up (untied), the
# cheaper one, to which the ratios are; the second with graft-exact's
# (synchronised), which takes about three times as long here.
#
# graft-sampled spends up to one second of process time per test by design,
# reading included: the second starts before the test is read, and before
# every candidate it checks whether the second has passed. So on trees with
# many leaves it takes about a second and answers with the best value among
# the candidates it reached; where reading and building the trees alone take
# longer than the second, it takes that long, evaluates no candidate and
# writes 0. After each shape one more capped run of
# graft-sampled says how many of its answers equal graft-exact's: that depends
# on the shape, the size and the machine.
source "$(dirname "$0")/lib.sh"
bench_setup "1.5 minutes (half a minute more when its 107 MB of input are generated)" \
            "1.5 minutes (half a minute more when its input is generated)"

gen() {  # gen <file> <path|star|random> [n]: one test of two trees of n (10^6) vertices
  python3 - "$@" <<'PY'
import random, sys
out, shape = sys.argv[1:3]
n = int(sys.argv[3]) if len(sys.argv) > 3 else 10**6
rng = random.Random(7)
with open(out, "w") as f:
    f.write("1\n")
    for _ in range(2):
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

generated() {  # generated <file>: the generator's file (three tests of two paths of 30000)
  "$BIN/graft-casewriter" bench >"$1"
}

run_shape() {  # run_shape <title> <input>
  local exact got same
  exact=$(answers_of "$BIN/graft-exact" "$2")
  compare "$1" "$2" -- \
    floor "floor (untied, as graft-sampled reads; writes the answers in 64 KiB blocks)" \
          "$(floor_reader untied numbers "$exact")" \
    floor "floor (sync, as graft-exact reads; writes the answers in 64 KiB blocks)" \
          "$(floor_reader sync numbers "$exact")" \
    ref "graft-exact" "$(cmd "$BIN/graft-exact")" \
    prog "graft-sampled (budget: 1 s of process time per test)" "$(cmd "$BIN/graft-sampled")"
  got=$(prlimit --cpu=60 --as=$((4 << 30)) "$BIN/graft-sampled" <"$2")
  same=$(paste -d' ' "$exact" <(echo "$got") | awk '$1 == $2' | wc -l)
  echo "  graft-sampled's answers in one more run: $same of $(wc -l <"$exact") equal to graft-exact's"
}

# Two paths: one leaf per tree, so a candidate costs graft-sampled one XOR and
# one reading of the process clock; but reading and building two shuffled
# paths of 10^6 vertices (the walk meets them in random memory order) can take
# up its whole second before the first candidate, and then it writes 0.
make_input "$WORK/graft_paths.txt" gen path
run_shape "two paths of 10^6 vertices" "$WORK/graft_paths.txt"

# Two stars: 10^6 - 1 leaves per tree, so a candidate costs graft-sampled 10^6
# XORs and its second runs out after a small fraction of its 2 * 10^6
# candidates.
make_input "$WORK/graft_stars.txt" gen star
run_shape "two stars of 10^6 vertices" "$WORK/graft_stars.txt"

# Two random recursive trees (each vertex under a uniformly chosen earlier
# one): about half the vertices are leaves; graft-sampled again stops at its
# second.
make_input "$WORK/graft_random.txt" gen random
run_shape "two random trees of 10^6 vertices" "$WORK/graft_random.txt"

# Two stars of 30000 vertices, the generator's size: 2 * 30000 candidates of
# 30000 XORs each (1.8 * 10^9) take graft-sampled about its whole second, so
# whether it gets through all of them depends on the machine and its load.
make_input "$WORK/graft_stars_30000.txt" gen star 30000
run_shape "two stars of 30000 vertices" "$WORK/graft_stars_30000.txt"

# The generator's file: the problem's own tests, three of two paths of 30000.
generated "$WORK/graft_generated.txt"
run_shape "the generator's file (3 tests, paths of 30000)" "$WORK/graft_generated.txt"
