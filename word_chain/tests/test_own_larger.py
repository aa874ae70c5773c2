"""The programs over sorted words, suffix maps and pairwise tests on larger
tests, against the reference's answers."""

import random

import progtest
from progtest import ProgramTestCase

from brute import write_tests

EXACT = ("chain-rangetree", "chain-scan", "chain-suffixmap", "chain-quadratic")
TIMEOUT = 600


def word(rng, alphabet, top):
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, top)))


class AgainstReference(ProgramTestCase):
    def check(self, tests, names=EXACT):
        stdin = write_tests(tests)
        expected = self.run_ok("chain-twokey", stdin, timeout=TIMEOUT).out
        for name in names:
            with self.subTest(name=name):
                self.expect_output(name, stdin, expected, timeout=TIMEOUT)

    def test_two_thousand_words(self):
        rng = random.Random(1605)
        tests = []
        for k in (1, 2, 4):
            words = [word(rng, "abc", 12) for _ in range(2000)]
            words += [rng.choice("abc") * rng.randint(1, 40) for _ in range(200)]
            rng.shuffle(words)
            tests.append((k, words))
        self.check(tests)

    def test_long_words_among_short_ones(self):
        rng = random.Random(1606)
        runs = ["a" * 3000, "a" * 2999 + "b", "b" + "a" * 3000]
        mixed = [word(rng, "ab", 3000) for _ in range(3)]
        short = [word(rng, "ab", 6) for _ in range(200)]
        tests = [(1, runs + short), (3, mixed + short + runs), (25, short + runs + mixed)]
        self.check(tests)

    def test_large_test_then_many_small_ones(self):
        rng = random.Random(1607)
        tests = [(1, [word(rng, "ab", 10) for _ in range(3000)])]
        tests += [(rng.choice((1, 2)), [word(rng, "ab", 4) for _ in range(rng.randint(1, 6))])
                  for _ in range(300)]
        self.check(tests, names=("chain-rangetree", "chain-scan", "chain-suffixmap"))


if __name__ == "__main__":
    progtest.main()
