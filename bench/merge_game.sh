#!/usr/bin/env bash
# Unite-and-replace game benchmarks: the seven players on the same tests.
#
# A player's dialogue is fixed once its peer's lines are, so each input file
# holds the tests together with everything the peer sends to one kind of
# player: what the peer sends depends on the side the player takes and on how
# many replaces it makes. The tests are the same in every file of a shape:
#   first-one   n = 2*10^5, m = 10^6, values below 10^4 (their sum fits in 32
#               bits), the sum on a '1' (the first player's)
#   first-zero  the same size, the sum on the only '0' (the first player's,
#               by one replace)
#   second      the same size, the sum on a '0' beside other zeros (the second
#               player's), 2*10^5 replaces
#   small       10^4 tests with n <= 5 and m <= 10, up to 3 replaces each
# The peer plays the first player as merge-game would when it wins, and
# otherwise sends random replaces; as the second player it keeps the sum on
# zeros for as many answers as the shape has replaces, then answers a '1'.
#
# Every time is printed beside the input floor (every token of the player's
# input read with the player's stream set-up, nothing else) and beside
# merge-game's time on the same tests.
source "$(dirname "$0")/lib.sh"
bench_setup "2 minutes"

gen() {  # gen <file> <shape> <peer of: merge|quickdone|firstside|joinall|bob>
  python3 - "$@" <<'PY'
import random, sys
out, shape, peer = sys.argv[1:]
rng = random.Random(19)  # the same tests for every peer

def merge_rule_first(m, s, S):
    # merge-game's side: unites keep the sum residue S, a replace lets the
    # second player move it to any residue but S.
    return s[S] == "1" or (s[S] == "0" and s.count("0") == 1 and m > 1)

def make_test(n, m, kind, replaces):
    # Values below 10^4: the sum of 2*10^5 of them fits in 32 bits, as the
    # 32-bit players need for the game's sum residue.
    a = [rng.randrange(min(m, 10000)) for _ in range(n)]
    assert sum(a) < 2**31
    S = sum(a) % m
    s = [rng.choice("01") for _ in range(m)]
    if kind == "first-one":
        s[S] = "1"
    elif kind == "first-zero":
        s = ["1"] * m
        s[S] = "0"
    elif kind == "second":
        s[S] = "0"
        s[(S + 1) % m] = "0"
        s[(S + 2) % m] = "1"
    elif "1" not in s:  # small: the replaces of merge-game-firstside must be able to end
        s[rng.randrange(m)] = "1"
    return a, m, "".join(s), S, [rng.randrange(m) for _ in range(replaces)]

def first_player_script(a, m, s, S, replaced):
    # What the peer sends when it is the first player.
    if not merge_rule_first(m, s, S):
        return ["replace %d" % x for x in replaced] + ["done"]
    lines, rest = [], list(a)
    while len(rest) > 1:
        y = rest.pop()
        lines.append("unite %d %d" % (rest[-1], y))
        rest[-1] = (rest[-1] + y) % m
    if s[S] == "0":
        lines.append("replace %d" % S)
    return lines + ["done"]

def second_player_answers(a, m, s, S, replaced):
    # The peer's answers to the replaces of the player that peer stands for,
    # when that player is the first player.
    if peer in ("quickdone", "joinall") or s[S] == "1":
        return []
    if peer == "merge" or s.count("1") == m - 1:
        return [(S + 1) % m]
    # merge-game-firstside replaces while its value is on a '0'.
    j = next(i for i in range(m) if s[i] == "0" and i != S)
    answers = [j if k % 2 == 0 else S for k in range(len(replaced))]
    return answers + [s.index("1")]

def player_is_first(a, m, s, S):
    if peer in ("firstside", "joinall"):
        return True
    if peer == "bob":
        return False
    return merge_rule_first(m, s, S)

def test_text(test):
    a, m, s, S, replaced = test
    parts = ["%d %d" % (len(a), m), " ".join(map(str, a)), s]
    if player_is_first(a, m, s, S):
        parts += [str(y) for y in second_player_answers(*test)]
    else:
        parts += first_player_script(*test)
    return "\n".join(parts) + "\n"

if shape == "small":
    tests = [make_test(rng.randint(1, 5), rng.randint(1, 10), "small", rng.randint(0, 3))
             for _ in range(10000)]
else:
    tests = [make_test(200000, 10**6, shape, 200000 if shape == "second" else 0)]
with open(out, "w") as f:
    f.write("%d\n" % len(tests))
    for test in tests:
        f.write(test_text(test))
PY
}

# player, the peer its input is written for, stream set-up, how it is measured
# (capped: its expected judging outcome is time limit exceeded)
PLAYERS=(
  "merge-game-fixedtarget merge sync capped"
  "merge-game-quickdone quickdone sync capped"
  "merge-game-firstside firstside untied plain"
  "merge-game-joinall joinall untied plain"
  "merge-game-secondside bob untied plain"
  "merge-game-increment bob untied plain"
)

for shape in first-one first-zero second small; do
  echo "-- $shape"
  for peer in merge quickdone firstside joinall bob; do
    make_input "$WORK/merge_game_${shape}_$peer.txt" gen "$shape" "$peer"
  done
  ref=$WORK/merge_game_${shape}_merge.txt
  measure_floor "floor (sync) of merge-game's input" "$(floor_reader sync words)" "$ref"
  measure_ref "merge-game" "$BIN/merge-game" "$ref"
  floored=" $ref "
  for entry in "${PLAYERS[@]}"; do
    read -r name peer streams how <<<"$entry"
    input=$WORK/merge_game_${shape}_$peer.txt
    if [[ $floored != *" $input "* ]]; then
      measure_floor "floor ($streams) of $name's input" "$(floor_reader "$streams" words)" "$input"
      floored+="$input "
    fi
    # The player's input holds merge-game's tests: its ratio is to merge-game.
    REF_OF[$input]=${REF_OF[$ref]:-}
    if [ "$how" = capped ]; then
      measure_capped "$name" "$BIN/$name" "$input" 2 60
    else
      measure "$name" "$BIN/$name" "$input"
    fi
  done
done
