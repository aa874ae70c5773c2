"""What every card duel player keeps to, whatever the replies: 3000 card
lines of one card each, a card before every reply it waits for, nothing on
standard error but duel-bayes's wins line, status 0."""

import re

import progtest
from duel_games import play, rounds_of
from duel_model import invalid_hands
from progtest import ProgramTestCase

PLAYERS = ["duel-bayes", "duel-probe", "duel-probe-short", "duel-twoline", "duel-allsix"]

ASC = "1 2 3 4 5 6"


def lines(*hands):
    """Card lines of (hand as six digits, rounds) pairs."""
    return "".join("\n".join(h) + "\n" for h, n in hands for _ in range(n))


class EveryPlayer(ProgramTestCase):
    def check_stderr(self, program, err):
        if program == "duel-bayes":
            self.assertRegex(err, r"\Atotal wins: \d+\n\Z")
        else:
            self.assertEqual(err, "")

    def test_any_replies_through_the_interactor(self):
        # The interactor holds every player to the exchange: nothing before
        # the first card, one card line 1..6 per reply, 3000 of them, nothing
        # after the last, status 0.
        scripts = {
            "no reply at all": "",
            "ascending bot": rounds_of((ASC, 500)),
            "not a number mid-round": rounds_of((ASC, 7)) + "4 5 x\n",
            "end of input mid-round": rounds_of(("6 5 4 3 2 1", 40)) + "6 5\n",
            "cards outside 1 to 6": rounds_of(("0 7 -1 9 -2147483648 2147483647", 500)),
            "too large for 32 bits": "1 2 3 99999999999 5 6\n",
            "repeated cards": rounds_of(("1 1 1 1 1 1", 3), ("4 4 6 3 2 1", 497)),
            "signs and leading zeros": rounds_of(("+1 002 -0 04 5 6", 500)),
        }
        for program in PLAYERS:
            for name, script in scripts.items():
                with self.subTest(name, program=program):
                    out, err = play(self, program, script)
                    self.assertEqual(len(out.splitlines()), 503)
                    self.assertEqual(invalid_hands(out), 500 if program == "duel-allsix" else 0)
                    self.check_stderr(program, err)

    def test_empty_input(self):
        # Every read fails; every player still writes its 3000 card lines.
        expected = {
            "duel-probe": lines(("123456", 100), ("234561", 400)),
            "duel-probe-short": lines(("123456", 30), ("234561", 470)),
            "duel-twoline": lines(("345621", 1), ("165432", 499)),
            "duel-allsix": "6\n" * 3000,
        }
        for program in PLAYERS:
            with self.subTest(program=program):
                r = self.run_ok(program, "", timeout=120)
                self.assertRegex(r.out, r"\A([1-6]\n){3000}\Z")
                if program in expected:
                    self.assertEqual(r.out, expected[program])
                self.check_stderr(program, r.err)

    def test_replies_given_all_at_once(self):
        # A file of replies serves as well as the interactor: the bots do not
        # look at the player's cards.
        for program in PLAYERS:
            with self.subTest(program=program):
                r = self.run_ok(program, rounds_of(("6 5 4 3 2 1", 500), "7 8 9"), timeout=120)
                self.assertEqual(len(re.findall(r"^[1-6]$", r.out, re.M)), 3000)
                self.assertEqual(r.out.count("\n"), 3000)


if __name__ == "__main__":
    progtest.main()
