#!/usr/bin/env bash
# Unite-and-replace game: the seven players on the same tests, from files, and
# merge-game-fixedtarget and merge-game-quickdone in live games.
#
# Sizes: no limits are given for this game. A large test here has n = 2*10^5
# values and m = 10^6 (a win string of 1 MB): up to 2*10^5 flushed lines in a
# game, a contest-sized input. Values stay below 10^4, so that the sum of a
# test (below 2*10^9) fits the 32-bit sums of merge-game-firstside and
# merge-game-secondside, whose sum residue is the game's only then.
#
# From files: a player's dialogue is fixed once its peer's lines are, so each
# input file holds the tests together with everything the peer sends to one
# kind of player (the peer's lines depend on the side the player takes and on
# how many replaces it makes). The tests are the same in every file of a
# shape. As the first player the peer plays as merge-game would where it wins,
# and otherwise sends the shape's replaces; as the second player it keeps the
# sum on zeros for as many answers as the shape has replaces, then answers a
# '1'. Each player's time is set against merge-game's on the same tests and
# against the input floor: a reader of merge-game's input that writes
# merge-game's lines in 64 KiB blocks (every player flushes every line; the
# floor leaves that cost to the players). The floor that the ratios use reads
# untied, as four of the players do; a second line reads synchronised, as
# merge-game, merge-game-fixedtarget and merge-game-quickdone do.
source "$(dirname "$0")/lib.sh"
bench_setup "1.5 minutes (a quarter of a minute more when its inputs are generated)" "1.5 minutes"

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
    # The peer's answers to the replaces of the player it is written for,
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

# file_game <shape> <title>: the seven players on the shape's tests, each
# reading the file written for its kind of play.
file_game() {
  local shape=$1 title=$2 peer
  for peer in merge quickdone firstside joinall bob; do
    make_input "$WORK/merge_game_${shape}_$peer.txt" gen "$shape" "$peer"
  done
  local in=$WORK/merge_game_${shape}
  local answers
  answers=$(answers_of "$BIN/merge-game" "${in}_merge.txt")
  compare "$title" "${in}_merge.txt" -- \
    floor "floor (untied, as four players read; reads merge-game's input, writes its lines in 64 KiB blocks)" \
      "$(floor_reader untied words "$answers")" \
    floor "floor (synchronised, as merge-game reads; reads its input, writes its lines in 64 KiB blocks)" \
      "$(floor_reader sync words "$answers")" \
    ref "merge-game" "$(cmd "$BIN/merge-game")" \
    prog "merge-game-fixedtarget (merge-game's input)" "$(cmd "$BIN/merge-game-fixedtarget")" \
    prog "merge-game-quickdone (its own input)" "$(cmd_reading "${in}_quickdone.txt" "$BIN/merge-game-quickdone")" \
    prog "merge-game-firstside (its own input)" "$(cmd_reading "${in}_firstside.txt" "$BIN/merge-game-firstside")" \
    prog "merge-game-joinall (its own input)" "$(cmd_reading "${in}_joinall.txt" "$BIN/merge-game-joinall")" \
    prog "merge-game-secondside (the second player's input)" "$(cmd_reading "${in}_bob.txt" "$BIN/merge-game-secondside")" \
    prog "merge-game-increment (the second player's input)" "$(cmd_reading "${in}_bob.txt" "$BIN/merge-game-increment")"
}

# The sum on a '1': merge-game, fixedtarget, firstside and joinall write
# 2*10^5 - 1 unites, quickdone only "done"; secondside and increment read the
# unites.
file_game first-one "n = 2*10^5 and m = 10^6 (one test): the sum on a '1'"
# The sum on the only '0': the same unites and one replace; firstside replaces
# once as well, joinall and quickdone do not.
file_game first-zero "n = 2*10^5 and m = 10^6 (one test): the sum on the only '0'"
# The sum on a '0' beside other zeros: merge-game and the second players
# answer 2*10^5 replaces; firstside makes 2*10^5 + 1 replaces, joinall only
# unites.
file_game second "n = 2*10^5 and m = 10^6 (one test): the sum on a '0' and 2*10^5 replaces"
# Many small tests: the cost of a test's few lines (side line, commands,
# answers), each flushed.
file_game small "10^4 tests: n <= 5 and m <= 10 with up to 3 replaces"

# Live games. merge-game-fixedtarget and merge-game-quickdone answer a replace
# at once, whatever the peer's lines: from a file they run about as fast as
# merge-game or faster. What makes their games long is a peer that plays on while the
# second player's answers keep the sum on zeros it has not had before, as the
# test interactor does here: where their answers walk the sum over many zeros,
# the game goes on. Each test has one value, S = m - 1 = 999999 (the
# second player's game depends on m and the win string alone).
live_gen() {  # live_gen <file> <odd|one>
  python3 - "$@" <<'PY'
import sys
out, kind = sys.argv[1:]
m = 10**6
S = m - 1
if kind == "odd":  # zeros on the odd residues, ones on the even ones
    s = "".join("0" if v % 2 else "1" for v in range(m))
else:  # zeros everywhere but a '1' at m - 2
    s = "0" * (m - 2) + "10"
with open(out, "w") as f:
    f.write("1\n1 %d\n%d\n%s\n" % (m, S, s))
PY
}

live() {  # live <title> <tests file>
  measured python3 "$BENCH_ROOT/bench/tools/merge_live.py" --tests "$2" --title "$1" --bin "$BIN" \
    --cap 10 --results "$RESULTS" --script "$SCRIPT_NAME" \
    ref merge-game slow merge-game-fixedtarget slow merge-game-quickdone
}

echo "-- live games through the test interactor: as the first player it replaces the value it"
echo "   last got back until the sum stands on a '1' (it wins) or comes back to a residue it had"
echo "   (the second player holds its zeros); a round is one replace and its answer"

# Zeros on the odd residues: merge-game's answers move the sum from S to its
# first other zero, 1, and back (2 rounds). fixedtarget's answers shift it by
# 1 - S, that is by +2: it walks over all 500000 odd residues before it comes
# back to S. quickdone's first answer, S + 1 = 0, is a '1': it loses at once.
make_input "$WORK/merge_game_live_odd.txt" live_gen odd
live "live game: m = 10^6 and S = m - 1; zeros on the odd residues" "$WORK/merge_game_live_odd.txt"

# Zeros everywhere but m - 2: merge-game's first other zero is 0 (2 rounds).
# Both fixedtarget (shift 0 - S, that is +1) and quickdone (+1) walk the sum
# over 0, 1, 2, ... and reach the '1' at m - 2 after 999999 rounds.
make_input "$WORK/merge_game_live_one.txt" live_gen one
live "live game: m = 10^6 and S = m - 1; a '1' only at m - 2" "$WORK/merge_game_live_one.txt"
