"""duel-twoline and duel-allsix against the test interactor: the test round
and the hand it chooses, and the constant card."""

import progtest
from duel_games import hands_played, play, rounds_of
from duel_model import invalid_hands, parse_transcript
from progtest import ProgramTestCase

TEST_HAND, FALLBACK = "345621", "165432"


class TwoLine(ProgramTestCase):
    def test_first_two_replies_choose_the_hand(self):
        # replies of the test round (then descending bots), hand of rounds 2..500
        cases = [
            ("1 2 3 4 5 6", TEST_HAND),
            ("6 5 4 3 2 1", FALLBACK),
            ("3 6 5 4 2 1", TEST_HAND),
            ("4 2 6 5 3 1", TEST_HAND),   # r2 decides
            ("4 3 6 5 2 1", FALLBACK),
            ("5 1 5 5 5 5", TEST_HAND),
            ("0 0 1 1 1 1", FALLBACK),     # r3..r6 are not looked at
            ("-1 -2 1 2 3 4", FALLBACK),
            ("2147483647 -2147483648 1 1 1 1", FALLBACK),
            ("4 7 1 2 3 3", FALLBACK),
            ("x", FALLBACK),               # both reads fail
            ("5 x", FALLBACK),             # the second read fails
            ("2 x", TEST_HAND),
            ("5 99999999999", FALLBACK),   # too large for a 32-bit reply: a failed read
            ("", FALLBACK),
        ]
        for first, hand in cases:
            with self.subTest(first=first):
                script = first + "\n" + rounds_of(("6 5 4 3 2 1", 499))
                out, err = play(self, "duel-twoline", script)
                hands = hands_played(self, out)
                self.assertEqual(hands, [TEST_HAND] + [hand] * 499)
                self.assertEqual(err, "")

    def test_bot_kinds(self):
        # Kinds that open low get the test hand again, the others the fallback.
        for kind in range(8):
            with self.subTest(kind=kind):
                out, _ = play(self, "duel-twoline", kind=kind, seed=kind + 1)
                expected = TEST_HAND if kind in (0, 2, 4, 6) else FALLBACK
                self.assertEqual(hands_played(self, out), [TEST_HAND] + [expected] * 499)
                self.assertEqual(invalid_hands(out), 0)

    def test_worked_round_scores(self):
        # The test round against 6 5 4 3 2 1 is a draw.
        for reply, score, won in (("1 2 3 4 5 6", 2, 500), ("6 5 4 3 2 1", 4, 499)):
            with self.subTest(reply=reply):
                out, _ = play(self, "duel-twoline", rounds_of((reply, 500)))
                rounds, wins, _ = parse_transcript(out)
                replies = tuple(map(int, reply.split()))
                for hand, _ in rounds[1:]:
                    self.assertEqual(sum((a > b) - (a < b) for a, b in zip(hand, replies)), score)
                self.assertEqual(wins, won)


class AllSix(ProgramTestCase):
    def test_six_every_turn_whatever_the_replies(self):
        games = {
            "ascending": dict(stdin=rounds_of(("1 2 3 4 5 6", 500))),
            "junk": dict(stdin="7 -3 x 1\n"),
            "no reply at all": dict(stdin=""),
            **{"kind %d" % k: dict(kind=k, seed=k) for k in range(8)},
        }
        for name, bot in games.items():
            with self.subTest(name):
                out, err = play(self, "duel-allsix", **bot)
                self.assertEqual(hands_played(self, out), ["666666"] * 500)
                self.assertEqual(invalid_hands(out), 500)
                self.assertEqual(err, "")

    def test_output_is_3000_sixes(self):
        self.expect_output("duel-allsix", "1 2 3\n", "6\n" * 3000, timeout=120)


if __name__ == "__main__":
    progtest.main()
