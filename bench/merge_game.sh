#!/usr/bin/env bash
# merge-game benchmarks. The player's dialogue is fixed in advance, so each
# input file holds the tests together with everything the peer would send:
# one test with n = 2*10^5 and m = 10^6 played as the first player (n - 1
# unites, a replace and its answer), the same size played as the second player
# against 2*10^5 replaces, and 10^4 small tests of both sides.
source "$(dirname "$0")/lib.sh"
bench_setup

gen() {  # gen <file> <first|second|small>
  python3 - "$@" <<'PY'
import random, sys
out, shape = sys.argv[1:]
rng = random.Random(9)

def first_player_wins(m, s, S):
    # Unites keep the sum residue, a replace lets the peer put it anywhere but S.
    return s[S] == "1" or (s.count("0") == 1 and m > 1)

def test(n, m, s_kind, replaces):
    a = [rng.randrange(m) for _ in range(n)]
    S = sum(a) % m
    if s_kind == "only-zero":
        s = "1" * S + "0" + "1" * (m - S - 1)
    elif s_kind == "zero-at-sum":
        s = [rng.choice("01") for _ in range(m)]
        s[S] = "0"
        if m > 1:
            s[(S + 1) % m] = "0"
        s = "".join(s)
    else:
        s = "".join(rng.choice("01") for _ in range(m))
    parts = ["%d %d" % (n, m), " ".join(map(str, a)), s]
    if first_player_wins(m, s, S):
        if s[S] == "0":
            parts.append(str((S + 1) % m))  # the answer to the one replace
    else:
        parts.append("\n".join("replace %d" % rng.randrange(m) for _ in range(replaces)))
        parts.append("done")
    return "\n".join(parts) + "\n"

with open(out, "w") as f:
    if shape == "first":
        f.write("1\n" + test(200000, 10**6, "only-zero", 0))
    elif shape == "second":
        f.write("1\n" + test(200000, 10**6, "zero-at-sum", 200000))
    else:
        f.write("10000\n")
        for _ in range(10000):
            f.write(test(rng.randint(1, 5), rng.randint(1, 10), "random", rng.randint(0, 3)))
PY
}

for shape in first second small; do
  [ -f "$WORK/merge_game_$shape.txt" ] || gen "$WORK/merge_game_$shape.txt" $shape
done
measure "merge-game n=2e5 m=1e6 first player" "$BIN/merge-game" "$WORK/merge_game_first.txt"
measure "merge-game n=2e5 m=1e6 second player, 2e5 replaces" "$BIN/merge-game" "$WORK/merge_game_second.txt"
measure "merge-game 1e4 small tests" "$BIN/merge-game" "$WORK/merge_game_small.txt"
