"""Both word chain programs against the brute force on random files."""

import random

import progtest
from progtest import ProgramTestCase

from brute import answer_line, answers, write_tests

PROGRAMS = ("chain-twokey", "chain-trie-a")


def random_word(rng, alphabet, long_runs):
    kind = rng.random()
    if kind < 0.3:
        # One letter repeated: short runs, and long ones that go past the
        # overlaps a weak hash would still tell apart.
        top = rng.choice((4, 30)) if long_runs else 4
        return rng.choice(alphabet) * rng.randint(1, top)
    if kind < 0.6:
        # A few runs glued together, such as baaa or aaab.
        return "".join(rng.choice(alphabet) * rng.randint(1, 5)
                       for _ in range(rng.randint(2, 3)))
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 8)))


def random_test(rng, max_words, long_runs):
    alphabet = rng.choice(("ab", "abc"))
    k = rng.choice((1, 1, 1, 2, 2, 3, 4, 0, -1, -5))
    words = []
    for _ in range(rng.randint(1, max_words)):
        if words and rng.random() < 0.2:
            words.append(rng.choice(words))  # repeated word, the source included
        else:
            words.append(random_word(rng, alphabet, long_runs))
    return k, words


class AgainstBruteForce(ProgramTestCase):
    def check_files(self, seed, files, tests_per_file, max_words, long_runs):
        rng = random.Random(seed)
        for f in range(files):
            tests = [random_test(rng, max_words, long_runs) for _ in range(tests_per_file)]
            stdin = write_tests(tests)
            expected = [answer_line(answers(k, words)) for k, words in tests]
            for name in PROGRAMS:
                r = self.run_ok(name, stdin)
                got = r.out.splitlines(keepends=True)
                self.assertEqual(len(got), len(tests), f"{name}, file {f} of seed {seed}")
                for (k, words), want, line in zip(tests, expected, got):
                    self.assertEqual(line, want,
                                     f"{name}, file {f} of seed {seed}: k={k} words={words}")

    def test_small_tests(self):
        self.check_files(seed=4101, files=25, tests_per_file=40, max_words=6, long_runs=False)

    def test_long_runs_and_more_words(self):
        self.check_files(seed=4102, files=15, tests_per_file=20, max_words=25, long_runs=True)


if __name__ == "__main__":
    progtest.main()
