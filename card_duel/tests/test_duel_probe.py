"""duel-probe and duel-probe-short against the test interactor: the probe
rounds, the counter hand chosen against each kind of bot, the second scoring
of duel-probe-short, replies that are no hands, and random games checked
against the pattern checks as the bot kinds define them."""

import random

import progtest
from duel_games import hands_played, play, rounds_of
from duel_model import (HANDS, PROBE_ROUNDS, invalid_hands, parse_transcript, probe_counter,
                        probe_counter_hand, read_values, support)
from progtest import ProgramTestCase

PLAYERS = ("duel-probe", "duel-probe-short")

ASC = "1 2 3 4 5 6"
DESC = "6 5 4 3 2 1"
# Three-largest hands that are no other kind's: no high-half-first, no
# two-largest hand.
THREE_LARGEST_ONLY = "4 6 3 5 2 1"
HIGH_HALF_FIRST = "4 5 6 1 2 3"  # also three-largest, not two-largest
TWO_LARGEST = "6 5 3 4 2 1"      # also three-largest, not high-half-first
CHECK8_ONLY = "4 4 6 3 2 1"      # no hand; only check8 accepts it


def counter_game(test, program, transcript):
    """Checks a probe player's game: the probe rounds play 1 2 3 4 5 6, every
    later round one counter hand, the one its probe replies call for. Returns
    that hand and the (table, slot) it comes from."""
    hands = hands_played(test, transcript)
    probes = PROBE_ROUNDS[program]
    test.assertEqual(hands[:probes], ["123456"] * probes)
    test.assertEqual(len(set(hands[probes:])), 1, hands[probes:probes + 5])
    test.assertEqual(invalid_hands(transcript), 0)
    rounds, _, _ = parse_transcript(transcript)
    values = read_values([t for _, replies in rounds for t in replies])
    test.assertEqual(hands[-1], probe_counter_hand(program, values))
    return hands[-1], probe_counter(program, values)


def blocks(*parts):
    """500 rounds of script: the (reply list, rounds) parts repeated in turn."""
    block = [p for p, n in parts for _ in range(n)]
    return rounds_of(*[(block[i % len(block)], 1) for i in range(500)])


class CounterHands(ProgramTestCase):
    def test_scripted_bots(self):
        # script, duel-probe's counter hand, duel-probe-short's counter hand
        cases = {
            "ascending": (blocks((ASC, 1)), "234561", "234561"),
            "descending": (blocks((DESC, 1)), "165432", "165432"),
            "no kind's hand": (blocks(("1 6 2 3 4 5", 1)), "234561", "234561"),
            "cards outside 1 to 6": (blocks(("0 7 -1 9 2147483647 -2147483648", 1)), "234561", "234561"),
            "repeated cards": (blocks(("1 1 2 3 4 5", 1), ("6 6 6 6 6 6", 1)), "234561", "234561"),
            "no reply at all": ("", "234561", "234561"),
            # check8 takes slot 7 in duel-probe; check9 rejects the list.
            "check8 only": (blocks((CHECK8_ONLY, 1)), "126543", "234561"),
            # duel-probe-short: slot 7 first, then the second scoring ends on
            # slot 0 / 5 / 3 / 1 / 7.
            "three-largest only": (blocks((THREE_LARGEST_ONLY, 1)), "234561", "234561"),
            "more two-largest than high-half-first":
                (blocks((TWO_LARGEST, 10), (HIGH_HALF_FIRST, 5), (THREE_LARGEST_ONLY, 15)), "126543", "126543"),
            "high-half-first": (blocks((HIGH_HALF_FIRST, 10), (THREE_LARGEST_ONLY, 20)), "412653", "654321"),
            "descending the only high-half-first":
                (blocks((DESC, 10), (THREE_LARGEST_ONLY, 20)), "165432", "165432"),
            "row 7 of the second table":
                (blocks((THREE_LARGEST_ONLY, 20), (CHECK8_ONLY, 10)), "126543", "165423"),
        }
        for name, (script, *expected) in cases.items():
            for program, hand in zip(PLAYERS, expected):
                with self.subTest(name, program=program):
                    out, err = play(self, program, script)
                    self.assertEqual(counter_game(self, program, out)[0], hand)
                    self.assertEqual(err, "")

    def test_second_scoring_slots(self):
        # Which table and slot duel-probe-short's counter hand comes from.
        cases = [
            (blocks((ASC, 1)), ("duel-probe-short", 0)),
            (blocks((DESC, 1)), ("duel-probe-short", 1)),
            (blocks((THREE_LARGEST_ONLY, 1)), ("duel-probe-short second", 0)),
            (blocks((HIGH_HALF_FIRST, 10), (THREE_LARGEST_ONLY, 20)), ("duel-probe-short second", 3)),
            (blocks((THREE_LARGEST_ONLY, 20), (CHECK8_ONLY, 10)), ("duel-probe-short second", 7)),
        ]
        for script, origin in cases:
            with self.subTest(origin=origin):
                out, _ = play(self, "duel-probe-short", script)
                self.assertEqual(counter_game(self, "duel-probe-short", out)[1], origin)

    def test_bot_kinds(self):
        # Seeded bots of every kind; high-half-first bots get their own row.
        expected_hhf = {"duel-probe": "412653", "duel-probe-short": "126543"}
        for kind in range(8):
            for program in PLAYERS:
                for seed in (1, 2):
                    with self.subTest(kind=kind, program=program, seed=seed):
                        out, _ = play(self, program, kind=kind, seed=seed)
                        hand, (table, slot) = counter_game(self, program, out)
                        if kind == 3:
                            rounds, _, _ = parse_transcript(out)
                            self.assertNotEqual({tuple(r) for _, r in rounds[:PROBE_ROUNDS[program]]},
                                                {tuple(DESC.split())})
                            self.assertEqual(hand, expected_hhf[program])
                        if kind in (0, 1):
                            self.assertEqual(hand, ["234561", "165432"][kind])

    def test_three_largest_bots_never_get_slot_7(self):
        for seed in range(1, 9):
            with self.subTest(seed=seed):
                out, _ = play(self, "duel-probe-short", kind=7, seed=seed)
                hand, (table, slot) = counter_game(self, "duel-probe-short", out)
                self.assertEqual(table, "duel-probe-short second")
                self.assertNotEqual(slot, 7)
                self.assertIn(slot, (0, 1, 3, 5))


class Outcome(ProgramTestCase):
    def test_probe_short_loses_to_three_largest_bots(self):
        # The counter hands left after the second scoring win far fewer
        # rounds against three-largest bots than duel-bayes's best response:
        # about 50 rounds a game on these seeds, and half of that is asked.
        seeds = range(1, 7)
        wins = {}
        for program in ("duel-probe-short", "duel-bayes"):
            wins[program] = sum(parse_transcript(play(self, program, kind=7, seed=s)[0])[1] for s in seeds)
        self.assertGreaterEqual(wins["duel-bayes"] - wins["duel-probe-short"], 25 * len(seeds), wins)


def random_list(rng, source):
    """One reply list of a given source, as tokens."""
    if source == "kind":
        cards = HANDS[rng.choice(sorted(support(rng.randrange(8))))]
    elif source == "check8":
        # A list that check8 accepts: one of the first three still listed,
        # every time; a pick of the third removes the second.
        listed, cards = [6, 5, 4, 3, 2, 1], []
        for _ in range(6):
            place = rng.randrange(min(3, len(listed)))
            cards.append(listed[place])
            del listed[1 if place == 2 else place]
    elif source == "repeats":
        cards = [rng.randint(1, 6) for _ in range(6)]
    else:
        cards = [rng.choice([0, 7, -1, 1, 6, 2147483647, -2147483648]) for _ in range(6)]
    return " ".join(map(str, cards))


class RandomGames(ProgramTestCase):
    def test_against_the_pattern_definitions(self):
        rng = random.Random(18)
        sources = ["kind", "check8", "repeats", "junk"]
        for game in range(14):
            # A few fixed lists per game, so that counts come close and ties occur.
            pool = [random_list(rng, rng.choice(sources)) for _ in range(rng.randint(1, 4))]
            if game % 3 == 0:
                pool += [THREE_LARGEST_ONLY] * 2
            script = rounds_of(*[(rng.choice(pool), 1) for _ in range(500)])
            if game % 5 == 4:  # input that ends, or a token that is no number
                cut = rng.randrange(len(script))
                script = script[:cut] + rng.choice(["", " x "])
            for program in PLAYERS:
                with self.subTest(game=game, program=program):
                    out, _ = play(self, program, script)
                    counter_game(self, program, out)


if __name__ == "__main__":
    progtest.main()
