#!/usr/bin/env bash
# Card duel benchmarks.
#
# Times: one game per input. The bots do not look at the player's cards, so a
# game is played from a file that holds the bot's 3000 replies:
#   plain 2 1 3 4 5 6   the slowest bot for duel-bayes that keeps to the kinds:
#                       two kinds (low-half-first, two-smallest) stay in play
#                       for ~78 rounds
#   kind K              a typical bot of kind K, each round's hand drawn from its hands
#   no kind             replies that no kind can give (1 6 2 3 4 5): all eight
#                       kinds stay in play for the whole game
# Each time is set against the input floor: reading the 3000 replies with the
# player's stream set-up (duel-bayes unties its streams, the others do not).
#
# Wins: every player against the same seeded bots of each kind, through the
# test interactor; the table holds the mean number of won rounds out of 500.
source "$(dirname "$0")/lib.sh"
bench_setup "a minute and a half"

gen() {  # gen <file> plain <six cards> | gen <file> kind <k> [draw]
  PYTHONPATH="$BENCH_ROOT/card_duel/tests" python3 - "$@" <<'PY'
import random, sys
from duel_model import HANDS, support
out, how, what = sys.argv[1], sys.argv[2], sys.argv[3]
if how == "plain":
    rounds = [what] * 500
else:
    kind = int(what)
    draw = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    rng = random.Random(1000 + kind + 8 * draw)
    hands = sorted(support(kind))
    rounds = [" ".join(map(str, HANDS[rng.choice(hands)])) for _ in range(500)]
with open(out, "w") as f:
    f.write("\n".join(rounds) + "\n")
PY
}

make_input "$WORK/duel_plain_213456.txt" gen plain "2 1 3 4 5 6"
make_input "$WORK/duel_no_kind.txt" gen plain "1 6 2 3 4 5"
for k in 0 1 2 3 4 5 6 7; do make_input "$WORK/duel_kind_$k.txt" gen kind $k; done
make_input "$WORK/duel_kind_7_draw_1.txt" gen kind 7 1

# bayes_game <label> <input> [runs]: the floor of duel-bayes's stream set-up, then duel-bayes.
bayes_game() {
  measure_floor "  floor (untied)" "$(floor_reader untied numbers)" "$2"
  measure "duel-bayes $1" "$BIN/duel-bayes" "$2" "${3:-5}"
}

echo "== time of one game"
bayes_game "plain 2 1 3 4 5 6" "$WORK/duel_plain_213456.txt"
for k in 0 1 2 3 4 5 6 7; do bayes_game "kind $k" "$WORK/duel_kind_$k.txt"; done
bayes_game "no kind (1 6 2 3 4 5)" "$WORK/duel_no_kind.txt" 3

# The other players do the same few steps whatever the bot; one input of
# their own (its floor is theirs) shows them.
input=$WORK/duel_kind_7_draw_1.txt
measure_floor "  floor (synchronised)" "$(floor_reader sync numbers)" "$input"
for p in duel-probe duel-probe-short duel-twoline duel-allsix; do
  measure "$p kind 7" "$BIN/$p" "$input"
done

echo
echo "== mean wins out of 500 per bot kind (seeds 1 to 10 of the test interactor)"
python3 - "$BENCH_ROOT/build" <<'PY'
import subprocess, sys
build = sys.argv[1]
players = ["duel-bayes", "duel-probe", "duel-probe-short", "duel-twoline", "duel-allsix"]
seeds = range(1, 11)


def won_rounds(player, kind, seed):
    """Rounds won with a valid hand: a round whose cards are no hand wins nothing."""
    out = subprocess.run([build + "/testbin/duel-interactor", "--kind", str(kind), "--seed", str(seed),
                          "--", build + "/bin/" + player],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True).stdout
    won = 0
    for line in out.splitlines():
        parts = line.split(" ")
        if len(parts) != 2 or not parts[0].isdigit():
            continue
        hand, replies = [int(c) for c in parts[0]], [int(r) for r in parts[1].split(",")]
        score = sum((a > b) - (a < b) for a, b in zip(hand, replies))
        won += sorted(hand) == [1, 2, 3, 4, 5, 6] and score >= 1
    return won


print("%-18s" % "kind" + "".join("%8d" % k for k in range(8)))
for player in players:
    means = [sum(won_rounds(player, k, s) for s in seeds) / len(seeds) for k in range(8)]
    print("%-18s" % player + "".join("%8.1f" % m for m in means))
print("duel-allsix plays 6 in every turn: no round of it holds a hand, so none is won.")
PY
