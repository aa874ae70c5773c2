"""duel-bayes against the test interactor: worked games, every bot kind,
replies outside the bot kinds, broken and ending input."""

import random

import duel_games
import progtest
from duel_games import rounds_of, runs
from duel_model import HANDS, check_game, support
from progtest import ProgramTestCase

ASC = "1 2 3 4 5 6"
DESC = "6 5 4 3 2 1"


def play(test, stdin="", kind=None, seed=0):
    """One game of duel-bayes through the interactor."""
    return duel_games.play(test, "duel-bayes", stdin, kind, seed)


class WorkedGames(ProgramTestCase):
    def test_constant_bots(self):
        cases = [
            (ASC, [("245631", 1), ("345126", 2), ("123564", 497)]),
            (DESC, [("245631", 1), ("165423", 2), ("124536", 497)]),
        ]
        for reply, expected in cases:
            with self.subTest(reply=reply):
                out, err = play(self, rounds_of((reply, 500)))
                rounds, wins, _ = check_game(self, out, err)
                self.assertEqual(runs(rounds), expected)
                self.assertEqual(wins, 500)
                self.assertEqual(err, "total wins: 500\n")

    def test_empty_input_plays_as_against_ascending_bot(self):
        expected = "2\n4\n5\n6\n3\n1\n" + "3\n4\n5\n1\n2\n6\n" * 2 + "1\n2\n3\n5\n6\n4\n" * 497
        r = self.expect_output("duel-bayes", "", expected, timeout=60)
        self.assertEqual(r.err, "total wins: 500\n")


class BotKinds(ProgramTestCase):
    def test_every_kind_several_seeds(self):
        for kind in range(8):
            for seed in (1, 2, 3):
                with self.subTest(kind=kind, seed=seed):
                    out, err = play(self, kind=kind, seed=seed)
                    rounds, wins, model = check_game(self, out, err)
                    self.assertEqual(err, "total wins: %d\n" % wins)
                    self.assertEqual(runs(rounds)[0][0], "245631")
                    self.assertTrue(model.locked)
                    allowed = support(kind)
                    for _, replies in rounds:
                        hand = tuple(int(t) for t in replies)
                        self.assertIn(HANDS.index(hand), allowed)


class RepliesOutsideTheKinds(ProgramTestCase):
    def test_reply_no_kind_in_play_can_give_keeps_the_beliefs(self):
        # After two ascending rounds only kinds 0, 2, 4, 6 are left; the
        # descending reply fits none of them, so round 4 decides as round 3.
        out, err = play(self, rounds_of((ASC, 2), (DESC, 1), (ASC, 497)))
        rounds, wins, model = check_game(self, out, err)
        self.assertEqual(runs(rounds), [("245631", 1), ("345126", 3), ("123564", 496)])
        self.assertEqual(err, "total wins: 499\n")
        self.assertEqual(wins, 499)

    def test_invalid_reply_lists(self):
        rng = random.Random(5)
        some = lambda k: " ".join(map(str, HANDS[rng.choice(sorted(support(k)))]))
        cases = {
            # An invalid list counts as 1 2 3 4 5 6, which no kind left can give.
            "invalid after descending": rounds_of((DESC, 2), ("9 9 9 9 9 9", 1), (DESC, 497)),
            "fits no kind from the start":
                rounds_of(("1 6 2 3 4 5", 3), ("0 7 -3 2 1 1", 1)) + rounds_of(*[(some(7), 1) for _ in range(60)]),
            "repeated cards and large values":
                rounds_of(("1 1 2 3 4 5", 2), ("2147483647 -2147483648 3 3 3 3", 1),
                          *[(some(2), 1) for _ in range(100)]),
            "mixed kinds": rounds_of(*[(some(rng.choice((2, 4, 5))), 1) for _ in range(40)]),
        }
        for name, script in cases.items():
            with self.subTest(name):
                out, err = play(self, script)
                check_game(self, out, err)

    def test_broken_and_ending_input(self):
        asc_rounds = rounds_of((ASC, 7))
        cases = {
            "not a number mid-round": asc_rounds + "4 5 x\n",
            "number too large": rounds_of((DESC, 3)) + "1 99999999999\n",
            "end of input mid-round": rounds_of((DESC, 5)) + "6 5 4\n",
            "end of input after a misfit": rounds_of((ASC, 2), (DESC, 1)),
            "no reply at all": "",
        }
        for name, script in cases.items():
            with self.subTest(name):
                out, err = play(self, script)
                rounds, _, _ = check_game(self, out, err)
                self.assertEqual(len(rounds), 500)


if __name__ == "__main__":
    progtest.main()
