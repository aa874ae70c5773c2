#!/usr/bin/env bash
# Single-cycle network: cycle-network (the reference), cycle-network-heavy and
# cycle-subsets at the capacity of 16 vertices, on complete graphs (120 edges,
# the most a simple graph of 16 vertices has; the problem bounds neither m nor
# the weights) and on a file of sparse graphs. The floor reads every token
# with cycle-network's stream set-up (untied) and writes its answer lines in
# 64 KiB blocks.
#
# cycle-network-heavy makes a new path table of 2^16 rows for every one of the
# 2m passes of its search; what that costs against the reference's one table
# per test depends on the graph (on a sparse graph the tables are nearly the
# whole work) and on the machine: the C library gives the freed table back to
# the system after every pass, and the next pass faults it in again. A second
# line runs cycle-network-heavy unchanged with the C library's trim threshold
# raised to 1 GiB, so that the freed memory stays with the process: it shows
# what the allocations cost without that. cycle-subsets tries all C(m, 16)
# subsets of 16 edges.
source "$(dirname "$0")/lib.sh"
bench_setup "3.5 minutes" "3.5 minutes"

complete() {  # complete <file> <random|equal>: one test, the complete graph on 16 vertices
  python3 - "$@" <<'PY'
import random, sys
out, shape = sys.argv[1:]
rng = random.Random(16)
n = 16
pairs = [(u, v) for u in range(1, n + 1) for v in range(u + 1, n + 1)]
weight = (lambda: 10**9) if shape == "equal" else (lambda: rng.randint(1, 10**9))
with open(out, "w") as f:
    f.write("1\n%d %d\n" % (n, len(pairs)))
    f.writelines("%d %d %d\n" % (u, v, weight()) for u, v in pairs)
PY
}

sparse() {  # sparse <file> <tests>: connected graphs on 16 vertices, 17 and 19 edges in turn
  python3 - "$@" <<'PY'
import random, sys
out, tests = sys.argv[1], int(sys.argv[2])
rng = random.Random(17)
n = 16
with open(out, "w") as f:
    f.write("%d\n" % tests)
    for t in range(tests):
        m = 17 if t % 2 == 0 else 19
        order = list(range(1, n + 1)); rng.shuffle(order)
        edges = [(order[rng.randrange(i)], order[i]) for i in range(1, n)]  # a random spanning tree
        seen = {frozenset(e) for e in edges}
        while len(edges) < m:
            e = tuple(rng.sample(range(1, n + 1), 2))
            if frozenset(e) not in seen:
                seen.add(frozenset(e)); edges.append(e)
        f.write("%d %d\n" % (n, m))
        f.writelines("%d %d %d\n" % (u, v, rng.randint(1, 10**9)) for u, v in edges)
PY
}

KEEP=(env GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824)
KEPT="cycle-network-heavy (trim threshold 1 GiB: freed memory kept)"

floor_of() {  # floor_of <input>: the floor with cycle-network's answers
  floor_reader untied numbers "$(answers_of "$BIN/cycle-network" "$1")"
}

# The complete graph with random weights: 240 passes of the search, each
# narrowed by its weight floor. cycle-subsets faces C(120, 16), about
# 3 * 10^19 subsets, and runs once under the cap.
input=$WORK/cycle_complete_random.txt
make_input "$input" complete random
compare "complete graph on 16 vertices, random weights" "$input" --runs 3 -- \
  floor "floor (untied, reads, writes the answer in 64 KiB blocks)" "$(floor_of "$input")" \
  ref "cycle-network" "$(cmd "$BIN/cycle-network")" \
  prog "cycle-network-heavy" "$(cmd "$BIN/cycle-network-heavy")" \
  prog "$KEPT" "$(cmd "${KEEP[@]}" "$BIN/cycle-network-heavy")" \
  slow "cycle-subsets" "$(cmd "$BIN/cycle-subsets")"

# The complete graph with all weights equal: no pass skips an edge, so every
# pass reaches every simple path from its start vertex; the reference's
# slowest input here.
input=$WORK/cycle_complete_equal.txt
make_input "$input" complete equal
compare "complete graph on 16 vertices, equal weights" "$input" --runs 3 -- \
  floor "floor (untied, reads, writes the answer in 64 KiB blocks)" "$(floor_of "$input")" \
  ref "cycle-network" "$(cmd "$BIN/cycle-network")" \
  prog "cycle-network-heavy" "$(cmd "$BIN/cycle-network-heavy")"

# Four sparse graphs (a random spanning tree and 2 or 4 more edges): the
# search reaches few states, so filling or making the path table is nearly
# all of each pass. cycle-subsets has 17 or 969 subsets per test and finishes.
input=$WORK/cycle_sparse.txt
make_input "$input" sparse 4
compare "4 sparse graphs on 16 vertices (17 and 19 edges)" "$input" --runs 3 -- \
  floor "floor (untied, reads, writes the answers in 64 KiB blocks)" "$(floor_of "$input")" \
  ref "cycle-network" "$(cmd "$BIN/cycle-network")" \
  prog "cycle-network-heavy" "$(cmd "$BIN/cycle-network-heavy")" \
  prog "$KEPT" "$(cmd "${KEEP[@]}" "$BIN/cycle-network-heavy")" \
  prog "cycle-subsets" "$(cmd "$BIN/cycle-subsets")"
