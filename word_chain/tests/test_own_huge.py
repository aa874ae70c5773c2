"""The programs over sorted words and suffix maps on tests of 10^5 words and
more, against the reference's answers."""

import random

import progtest
from progtest import ProgramTestCase

from brute import write_tests

PROGRAMS = ("chain-rangetree", "chain-scan", "chain-scan-short", "chain-suffixmap")
TIMEOUT = 900


class AgainstReference(ProgramTestCase):
    def test_many_words_over_the_whole_alphabet(self):
        # Short shared beginnings stay rare, so the explicit steps stay few.
        rng = random.Random(1608)
        letters = "abcdefghijklmnopqrstuvwxyz"
        words = ["".join(rng.choice(letters) for _ in range(rng.randint(3, 9)))
                 for _ in range(150000)]
        tests = [(4, words), (2, words[:20000] + ["x" * 30, "x" * 31]),
                 (1, ["b" + "a" * 25, "a" * 26, "ab"])]
        stdin = write_tests(tests)
        expected = self.run_ok("chain-twokey", stdin, timeout=TIMEOUT).out
        for name in PROGRAMS:
            with self.subTest(name=name):
                got = self.run_ok(name, stdin, timeout=TIMEOUT).out.splitlines(keepends=True)
                want = expected.splitlines(keepends=True)
                if name == "chain-scan-short":
                    # The last test needs the overlap of 25 letters.
                    want[-1] = "-1 1 \n"
                self.assertEqual(got, want)


if __name__ == "__main__":
    progtest.main()
