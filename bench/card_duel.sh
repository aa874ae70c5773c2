#!/usr/bin/env bash
# Card duel: the five players on the same games, and their wins per bot kind.
#
# A game is always 500 rounds of six turns: 3000 card lines out, 3000 replies
# in. The bots do not look at the player's cards, so a file of 3000 replies
# plays a whole game; every player reads the same file. Each player's time is
# set against duel-bayes, the reference, and against the input floors: a
# reader of the replies with a player's stream set-up that writes its 3000
# card lines in 64 KiB blocks (duel-bayes unties its streams: its floor writes
# its lines; the other four leave them synchronised: their floor writes
# duel-probe's lines). The players flush every card; the floors write their
# lines in as few writes as they can, leaving that cost to the players. The
# ratios to the floor are to the first floor line, the untied one.
#
# Wins: every player against the same seeded bots of each kind through the
# test interactor. The table is where the expected wrong answers show:
# duel-allsix plays no valid hand, and duel-probe-short wins far fewer rounds
# than duel-bayes against three-largest bots (kind 7).
source "$(dirname "$0")/lib.sh"
bench_setup "25 seconds" "30 seconds"

gen() {  # gen <file> same <six replies> | gen <file> kind <k>: the replies of one game
  PYTHONPATH="$BENCH_ROOT/card_duel/tests" python3 - "$@" <<'PY'
import random, sys
from duel_model import HANDS, support
out, how, what = sys.argv[1:4]
if how == "same":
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

# duel <title> <input>: the five players and both floors on one file of replies.
duel() {
  local title=$1 input=$2
  compare "$title" "$input" -- \
    floor "floor (untied, reads the replies, writes duel-bayes's card lines in 64 KiB blocks)" \
      "$(floor_reader untied numbers "$(answers_of "$BIN/duel-bayes" "$input")")" \
    floor "floor (synchronised, reads the replies, writes duel-probe's card lines in 64 KiB blocks)" \
      "$(floor_reader sync numbers "$(answers_of "$BIN/duel-probe" "$input")")" \
    ref "duel-bayes" "$(cmd "$BIN/duel-bayes")" \
    prog "duel-probe" "$(cmd "$BIN/duel-probe")" \
    prog "duel-probe-short" "$(cmd "$BIN/duel-probe-short")" \
    prog "duel-twoline" "$(cmd "$BIN/duel-twoline")" \
    prog "duel-allsix" "$(cmd "$BIN/duel-allsix")"
}

# A three-largest bot (kind 7), each round's hand drawn from the kind's 162
# hands: the kind that duel-probe-short, after its second scoring, counters
# with the hand of another kind.
make_input "$WORK/duel_kind_7.txt" gen kind 7
duel "a three-largest bot (kind 7)" "$WORK/duel_kind_7.txt"

# 2 1 3 4 5 6 in every round, a hand of low-half-first, two-smallest and
# three-smallest bots: the longest that bots of the eight kinds keep duel-bayes
# choosing its hand afresh (low-half-first, 1/36 a hand, and two-smallest,
# 1/32, part slowly: one kind is left only in round 80).
make_input "$WORK/duel_same_213456.txt" gen same "2 1 3 4 5 6"
duel "2 1 3 4 5 6 in every round" "$WORK/duel_same_213456.txt"

# 1 6 2 3 4 5 in every round, a hand of no kind: duel-bayes's beliefs stay as
# they were, so it chooses its hand afresh in all 500 rounds.
make_input "$WORK/duel_same_162345.txt" gen same "1 6 2 3 4 5"
duel "1 6 2 3 4 5 in every round (no kind's hand)" "$WORK/duel_same_162345.txt"

echo "== rounds won with a valid hand (round score 1 or more), mean of 10 games per bot kind"
echo "   (the test interactor's bots, seeds 1 to 10)"
python3 - "$BENCH_ROOT/build" <<'PY'
import subprocess, sys
from concurrent.futures import ThreadPoolExecutor
build = sys.argv[1]
players = ["duel-bayes", "duel-probe", "duel-probe-short", "duel-twoline", "duel-allsix"]
kinds, seeds = range(8), range(1, 11)


def game(player, kind, seed):
    """(rounds won with a valid hand, rounds whose cards are no hand) of one game.
    A round is won when its round score, player against bot, is 1 or more."""
    out = subprocess.run([build + "/testbin/duel-interactor", "--kind", str(kind), "--seed", str(seed),
                          "--", build + "/bin/" + player],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=600,
                         check=True).stdout
    assert out.splitlines()[-1] == "ok", out[-300:]
    won = invalid = 0
    for line in out.splitlines():
        parts = line.split(" ")
        if len(parts) != 2 or not parts[0].isdigit():
            continue
        hand, replies = [int(c) for c in parts[0]], [int(r) for r in parts[1].split(",")]
        valid = sorted(hand) == [1, 2, 3, 4, 5, 6]
        score = sum((a > b) - (a < b) for a, b in zip(hand, replies))
        won += valid and score >= 1
        invalid += not valid
    return won, invalid


jobs = [(p, k, s) for p in players for k in kinds for s in seeds]
with ThreadPoolExecutor(4) as pool:
    results = dict(zip(jobs, pool.map(lambda j: game(*j), jobs)))
print("%-18s" % "kind" + "".join("%8d" % k for k in kinds))
for p in players:
    print("%-18s" % p + "".join("%8.1f" % (sum(results[p, k, s][0] for s in seeds) / len(seeds))
                               for k in kinds))
for p in players:
    invalid = [results[p, k, s][1] for k in kinds for s in seeds]
    if not any(invalid):
        print("%s: every round of every game a valid hand" % p)
    elif min(invalid) == max(invalid):
        print("%s: %d of the 500 rounds of every game no hand" % (p, min(invalid)))
    else:
        print("%s: %d to %d of the 500 rounds of a game no hand" % (p, min(invalid), max(invalid)))
for p in players[1:]:
    worse = [k for k in kinds if sum(results[p, k, s][0] for s in seeds)
             < sum(results["duel-bayes", k, s][0] for s in seeds)]
    print("%s: fewer wins than duel-bayes against kinds %s" % (p, " ".join(map(str, worse)) or "none"))
low = lambda p: min(results[p, 7, s][0] for s in seeds)
high = lambda p: max(results[p, 7, s][0] for s in seeds)
print("against kind 7: duel-probe-short wins %d to %d rounds a game, duel-bayes %d to %d"
      % (low("duel-probe-short"), high("duel-probe-short"), low("duel-bayes"), high("duel-bayes")))
PY
