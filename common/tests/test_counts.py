"""What every program does with a test count beyond the bits it is read into.

Each program reads its count as its problem reads it (32 or 64 bits, signed).
A count above that range is read as the largest count and leaves the stream
failed, so the first test finds nothing more to read; one below it is read as
the most negative count, which runs no test unless the program refuses a
negative count. The table here is the one the README gives.
"""

import os

import progtest
from progtest import ProgramTestCase

ABOVE = "99999999999999999999\n"   # beyond 64 bits, so beyond every count
BELOW = "-99999999999999999999\n"
TIMING = r"Execution time: \d+ ms\n"

# Programs that read no count (the card duel players) and the generator.
NO_COUNT = {"duel-bayes", "duel-probe", "duel-probe-short", "duel-twoline", "duel-allsix",
            "graft-casewriter"}
GAME_PLAYERS = {"merge-game", "merge-game-fixedtarget", "merge-game-quickdone",
                "merge-game-firstside", "merge-game-joinall", "merge-game-secondside",
                "merge-game-increment"}
# Programs that refuse such a count, with their reason: divisor-tally refuses
# a count beyond its 32 bits either way, two programs any negative count.
WIDE_COUNT = "the count of numbers is beyond 32 bits"
REFUSED = {ABOVE: {"divisor-tally": WIDE_COUNT},
           BELOW: {"divisor-tally": WIDE_COUNT,
                   "window-tables": "negative test count",
                   "xor-levelling": "the test count is negative"}}
# Programs that end with the timing line on standard error.
TIMED = {"chain-quadratic", "chain-scan", "chain-scan-short", "chain-trie-a", "chain-trie-b",
         "chain-trie-c", "chain-trie-anylength", "chain-trie-allruns", "chain-trie-probing",
         "merge-game", "merge-game-fixedtarget", "prefix-counting", "range-count-ordered",
         "range-count-unordered"}


def programs_with_a_count():
    return sorted(set(os.listdir(progtest.BIN_DIR)) - NO_COUNT)


class CountBeyondItsBits(ProgramTestCase):
    def test_every_program_is_in_the_table(self):
        self.assertEqual(len(programs_with_a_count()), 48, programs_with_a_count())

    def expect_refused(self, program, count):
        r = self.expect_rejected(program, count, timeout=20)
        self.assertEqual(r.out, "")
        self.assertIn(REFUSED[count][program], r.err)

    def test_count_above_the_range(self):
        for program in programs_with_a_count():
            with self.subTest(program=program):
                if program in REFUSED[ABOVE]:
                    self.expect_refused(program, ABOVE)
                elif program in GAME_PLAYERS:
                    # The first test finds the input ended: the run is over,
                    # with no timing line.
                    r = self.expect_output(program, ABOVE, "")
                    self.assertEqual(r.err, "")
                else:
                    # The first test finds nothing to read: the error line.
                    r = self.expect_rejected(program, ABOVE)
                    self.assertEqual(r.out, "")

    def test_count_below_the_range(self):
        for program in programs_with_a_count():
            with self.subTest(program=program):
                if program in REFUSED[BELOW]:
                    self.expect_refused(program, BELOW)
                else:
                    # The most negative count: no test.
                    r = self.expect_output(program, BELOW, "")
                    self.assertRegex(r.err, "^%s$" % (TIMING if program in TIMED else ""))


if __name__ == "__main__":
    progtest.main()
