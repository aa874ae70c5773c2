"""The card duel written from its definitions, for the tests.

Hands are tuples of the cards 1..6; their index is their place in the
lexicographic order of the permutations. The bot kinds are sets of hands given
by the rule of each kind. `BayesModel` replays a recorded game and checks every
hand the player chose against the expected-win rule, with exact rationals.
"""

import itertools
import math
from fractions import Fraction
from functools import lru_cache

HANDS = list(itertools.permutations(range(1, 7)))
INDEX = {h: i for i, h in enumerate(HANDS)}
KINDS = 8
CUT_OFF = Fraction(1, 10**4)
INT32 = (-2**31, 2**31 - 1)


def score(p, r):
    """Round score of hand p against the list r."""
    return sum((a > b) - (a < b) for a, b in zip(p, r))


def _chosen_from_left(hand, among, turns, smallest):
    left = sorted(hand)
    for card in hand[:turns]:
        pool = left[:among] if smallest else left[-among:]
        if card not in pool:
            return False
        left.remove(card)
    return True


def allowed(kind, h):
    if kind == 0:
        return h == (1, 2, 3, 4, 5, 6)
    if kind == 1:
        return h == (6, 5, 4, 3, 2, 1)
    if kind == 2:
        return set(h[:3]) == {1, 2, 3}
    if kind == 3:
        return set(h[:3]) == {4, 5, 6}
    if kind in (4, 5):
        return _chosen_from_left(h, 2, 5, kind == 4)
    return _chosen_from_left(h, 3, 4, kind == 6)


@lru_cache(maxsize=None)
def support(kind):
    return frozenset(i for i, h in enumerate(HANDS) if allowed(kind, h))


@lru_cache(maxsize=None)
def beaten():
    """beaten()[k][j]: how many hands of kind k hand j wins a round against."""
    return [[sum(1 for r in support(k) if score(HANDS[j], HANDS[r]) >= 1) for j in range(720)]
            for k in range(KINDS)]


def read_values(tokens):
    """What the player reads from a stream of reply tokens ("-" = not sent):
    integers as sent until the first read that fails, 0 from then on."""
    out, failed = [], False
    for t in tokens:
        if not failed:
            try:
                v = int(t)
                failed = not (t.lstrip("+-").isdigit() and INT32[0] <= v <= INT32[1])
            except ValueError:
                failed = True
        out.append(0 if failed else v)
    return out


def parse_transcript(text):
    """Interactor output -> [(hand tuple, reply tokens)], wins, ok flag."""
    rounds, wins, ok = [], None, False
    for line in text.splitlines():
        if line.startswith("invalid hands "):
            pass  # see invalid_hands()
        elif line.startswith("wins "):
            wins = int(line.split()[1])
        elif line == "ok":
            ok = True
        elif line.startswith("protocol error"):
            raise AssertionError(line)
        else:
            cards, replies = line.split(" ")
            rounds.append((tuple(int(c) for c in cards), replies.split(",")))
    return rounds, wins, ok


def invalid_hands(text):
    """The interactor's count of rounds whose cards are no hand."""
    counts = [int(line.split()[2]) for line in text.splitlines() if line.startswith("invalid hands ")]
    assert len(counts) == 1, text[-300:]
    return counts[0]


class BayesModel:
    """Expected behaviour of the Bayes player, round by round."""

    def __init__(self):
        self.weight = [Fraction(1)] * KINDS  # unnormalised posteriors
        self.locked = False
        self.current = 0
        self.wins = 0

    def live_kinds(self):
        total = sum(self.weight)
        return [k for k in range(KINDS) if self.weight[k] / total >= CUT_OFF]

    def acceptable_hands(self):
        """Hands the player may choose this round (one hand unless floating
        rounding could reorder exact near-ties)."""
        if self.locked:
            return {self.current}
        live = self.live_kinds()
        counts = beaten()
        # Exact hand values, scaled to integers by a common denominator.
        coef = [self.weight[k] / len(support(k)) for k in live]
        scale = 1
        for c in coef:
            scale = scale * c.denominator // math.gcd(scale, c.denominator)
        coef = [int(c * scale) for c in coef]
        value = [sum(c * counts[k][j] for c, k in zip(coef, live)) for j in range(720)]
        best = max(value)
        if best == 0:
            return {self.current}
        close = [j for j in range(720) if value[j] * 10**12 >= best * (10**12 - 1)]
        # Hands with the same beaten counts have bit-identical values in the
        # player, so a later one of them never wins over an earlier one.
        first_of_kind = {}
        for j in close:
            first_of_kind.setdefault(tuple(counts[k][j] for k in live), j)
        return set(first_of_kind.values())

    def play_round(self, hand_index, values):
        """Checks nothing; advances the model by one round the player played."""
        if not self.locked and len(self.live_kinds()) == 1:
            self.locked = True
        self.current = hand_index
        reply = tuple(values)
        index = INDEX.get(reply, 0)
        if score(HANDS[hand_index], HANDS[index]) >= 1:
            self.wins += 1
        product = [w * (Fraction(1, len(support(k))) if index in support(k) else 0)
                   for k, w in enumerate(self.weight)]
        if sum(product) != 0:
            self.weight = product


def check_game(test, transcript, stderr):
    """Checks a recorded game of the Bayes player against the model: every
    hand choice, the lock, and the wins line."""
    rounds, interactor_wins, ok = parse_transcript(transcript)
    test.assertTrue(ok, transcript[-300:])
    test.assertEqual(len(rounds), 500)
    values = read_values([t for _, replies in rounds for t in replies])
    model = BayesModel()
    for i, (hand, _) in enumerate(rounds):
        j = INDEX[hand]
        test.assertIn(j, model.acceptable_hands(), "round %d" % (i + 1))
        model.play_round(j, values[6 * i:6 * i + 6])
    test.assertEqual(stderr, "total wins: %d\n" % model.wins)
    return rounds, interactor_wins, model


# The probe players. A probe round plays 1 2 3 4 5 6; pattern slot s is named
# for bot kind s, and its check tells whether a reply list is a hand of that
# kind. The one check whose rule lets other lists through is check8, which
# scores slot 7 in duel-probe and in duel-probe-short's second scoring.

PROBE_ROUNDS = {"duel-probe": 100, "duel-probe-short": 30}

COUNTER_HANDS = {
    "duel-probe": ["234561", "165432", "345612", "412653", "126543", "126543", "435612", "126543"],
    # Slot 7 of the first table always leads to the second scoring.
    "duel-probe-short": ["234561", "165432", "345612", "126543", "345612", "126543", "435612", None],
    "duel-probe-short second": ["234561", "165432", "321654", "654321", "345612", "126543", "345612",
                                "165423"],
}


def check8_accepts(replies):
    """check8 as the rule reads: the list 6 5 4 3 2 1; each reply must be one
    of the first three cards still listed; a match with the first or second
    removes it, a match with the third removes the second."""
    listed = [6, 5, 4, 3, 2, 1]
    for v in replies:
        front = listed[:3]
        if v not in front:
            return False
        place = front.index(v)
        del listed[1 if place == 2 else place]
    return True


def slot_accepts(slot, replies, eighth_check=True):
    """Does the check of `slot` accept the reply list? Slot 7 is scored by
    check8, or, with eighth_check False, by check9 (three-largest hands);
    every other check accepts exactly the hands of its slot's kind."""
    if slot == 7 and eighth_check:
        return check8_accepts(replies)
    hand = tuple(replies)
    return hand in INDEX and INDEX[hand] in support(slot)


def first_maximum(counts):
    return max(range(len(counts)), key=lambda s: (counts[s], -s))


def probe_counter(program, values):
    """(counter table, slot) that a probe player plays after its probe rounds,
    from the values it read in the whole game (read_values)."""
    lists = [values[6 * i:6 * i + 6] for i in range(PROBE_ROUNDS[program])]
    short = program == "duel-probe-short"
    counts = [sum(slot_accepts(s, r, not short) for r in lists) for s in range(8)]
    f = first_maximum(counts)
    if short and f == 7:
        counts = [sum(slot_accepts(s, r) for r in lists) for s in range(8)]
        return program + " second", first_maximum(counts)
    return program, f


def probe_counter_hand(program, values):
    table, slot = probe_counter(program, values)
    return COUNTER_HANDS[table][slot]
