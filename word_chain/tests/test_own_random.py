"""The programs over sorted words, suffix maps and pairwise tests against the
brute force of the step rule on random multi-test files."""

import random

import progtest
from progtest import ProgramTestCase

from brute import answer_line, answers, answers_up_to, write_tests

EXACT = ("chain-rangetree", "chain-scan", "chain-suffixmap", "chain-quadratic")
SHORT = "chain-scan-short"
STALE = "chain-suffixmap-stale"


def rule_answers(k, words):
    # These programs act on k of 0 or less as on k = 1.
    return answers(max(k, 1), words)


def short_answers(k, words):
    return answers_up_to(max(k, 1), words, 20)


def pieces(rng, alphabet, longest_run):
    """Building blocks that words share, so that beginnings and endings meet:
    runs of one letter (some longer than 20) and short random strings."""
    out = [rng.choice(alphabet) * rng.randint(1, longest_run) for _ in range(3)]
    out += ["".join(rng.choice(alphabet) for _ in range(rng.randint(1, 4))) for _ in range(4)]
    return out


def random_test(rng, words, longest_run):
    alphabet = rng.choice(("ab", "abc", "abcd"))
    k = rng.choice((1, 1, 1, 2, 2, 3, 5, 0, -3))
    blocks = pieces(rng, alphabet, longest_run)
    out = []
    for _ in range(words):
        if out and rng.random() < 0.15:
            out.append(rng.choice(out))  # a repeated word, the source word included
        else:
            out.append("".join(rng.choice(blocks) for _ in range(rng.randint(1, 3))))
    return k, out


class AgainstBruteForce(ProgramTestCase):
    def lines(self, name, tests):
        r = self.run_ok(name, write_tests(tests))
        got = r.out.splitlines(keepends=True)
        self.assertEqual(len(got), len(tests), name)
        return got

    def check(self, tests, where):
        """Every program on one file of tests."""
        rule = [answer_line(rule_answers(k, w)) for k, w in tests]
        short = [answer_line(short_answers(k, w)) for k, w in tests]
        for name, expected in [(p, rule) for p in EXACT] + [(SHORT, short)]:
            for (k, words), want, line in zip(tests, expected, self.lines(name, tests)):
                self.assertEqual(line, want, f"{name}, {where}: k={k} words={words}")
        # The stale maps: the first test of a file is answered like the
        # others; later tests only gain steps, so no answer is larger than
        # the step rule's and no reachable word becomes unreachable.
        stale = self.lines(STALE, tests)
        self.assertEqual(stale[0], rule[0], f"{STALE}, {where}: first test")
        for (k, words), want, line in zip(tests, rule, stale):
            for w, g in zip(want.split(), line.split()):
                w, g = int(w), int(g)
                self.assertTrue(w == -1 or 0 <= g <= w,
                                f"{STALE}, {where}: k={k} words={words}: {line!r} vs {want!r}")

    def test_small_tests(self):
        rng = random.Random(1601)
        for f in range(15):
            tests = [random_test(rng, rng.randint(1, 7), 6) for _ in range(30)]
            self.check(tests, f"file {f}")

    def test_runs_longer_than_20_letters(self):
        rng = random.Random(1602)
        for f in range(10):
            tests = [random_test(rng, rng.randint(2, 12), 30) for _ in range(15)]
            self.check(tests, f"file {f}")

    def test_large_test_before_small_ones(self):
        # The range-cover tree keeps the size of the large test.
        rng = random.Random(1603)
        for f in range(3):
            tests = [random_test(rng, rng.randint(150, 300), 8)]
            tests += [random_test(rng, rng.randint(1, 5), 8) for _ in range(20)]
            self.check(tests, f"file {f}")

    def test_stale_maps_on_one_test_files(self):
        rng = random.Random(1604)
        for f in range(40):
            k, words = random_test(rng, rng.randint(1, 10), 25)
            self.expect_output(STALE, write_tests([(k, words)]), answer_line(rule_answers(k, words)))


if __name__ == "__main__":
    progtest.main()
