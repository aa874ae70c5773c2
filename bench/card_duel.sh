#!/usr/bin/env bash
# Card duel benchmarks: one game of duel-bayes against non-adaptive bots. The
# bots do not look at the player's cards, so a game is played from a file that
# holds the bot's 3000 replies.
#   plain 2 1 3 4 5 6   the slowest bot that keeps to the kinds: two kinds
#                       (low-half-first, two-smallest) stay in play for ~78 rounds
#   kind K              a typical bot of kind K, each round's hand drawn from its hands
#   no kind             replies that no kind can give (1 6 2 3 4 5): all eight
#                       kinds stay in play for the whole game
source "$(dirname "$0")/lib.sh"
bench_setup

gen() {  # gen <file> plain <six cards> | gen <file> kind <k>
  PYTHONPATH="$BENCH_ROOT/card_duel/tests" python3 - "$@" <<'PY'
import random, sys
from duel_model import HANDS, support
out, how, what = sys.argv[1], sys.argv[2], sys.argv[3]
if how == "plain":
    rounds = [what] * 500
else:
    kind = int(what)
    rng = random.Random(1000 + kind)
    hands = sorted(support(kind))
    rounds = [" ".join(map(str, HANDS[rng.choice(hands)])) for _ in range(500)]
with open(out, "w") as f:
    f.write("\n".join(rounds) + "\n")
PY
}

gen "$WORK/duel_plain_213456.txt" plain "2 1 3 4 5 6"
gen "$WORK/duel_no_kind.txt" plain "1 6 2 3 4 5"
for k in 0 1 2 3 4 5 6 7; do gen "$WORK/duel_kind_$k.txt" kind $k; done

measure "duel-bayes plain 2 1 3 4 5 6" "$BIN/duel-bayes" "$WORK/duel_plain_213456.txt"
for k in 0 1 2 3 4 5 6 7; do
  measure "duel-bayes kind $k" "$BIN/duel-bayes" "$WORK/duel_kind_$k.txt"
done
measure "duel-bayes no kind (1 6 2 3 4 5)" "$BIN/duel-bayes" "$WORK/duel_no_kind.txt" 3
