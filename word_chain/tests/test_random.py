"""The word chain programs against the brute force on random files."""

import random
import string

import progtest
from progtest import ProgramTestCase

from brute import answer_line, answers, write_tests
from programs import RULES, SHIFTED, SINGLE_KEY

# Programs whose answers are the step rule's only while no word has more than
# six letters.
UP_TO_SIX_LETTERS = tuple(name for name in SINGLE_KEY if name not in SHIFTED)


def random_word(rng, alphabet, long_runs):
    kind = rng.random()
    if kind < 0.3:
        # One letter repeated: short runs, and long ones that go past the
        # overlaps a weak hash would still tell apart.
        top = rng.choice((4, 40)) if long_runs else 4
        return rng.choice(alphabet) * rng.randint(1, top)
    if kind < 0.6:
        # A few runs glued together, such as baaa or aaab.
        return "".join(rng.choice(alphabet) * rng.randint(1, 5)
                       for _ in range(rng.randint(2, 3)))
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 8)))


def random_test(rng, max_words, long_runs, max_letters):
    alphabet = rng.choice(("ab", "abc"))
    k = rng.choice((1, 1, 1, 2, 2, 3, 4, 0, -1, -5))
    words = []
    for _ in range(rng.randint(1, max_words)):
        if words and rng.random() < 0.2:
            words.append(rng.choice(words))  # repeated word, the source included
        else:
            words.append(random_word(rng, alphabet, long_runs)[:max_letters])
    return k, words


class AgainstBruteForce(ProgramTestCase):
    def check_tests(self, tests, what, max_letters):
        """Runs every program on one file of tests; returns the outputs."""
        stdin = write_tests(tests)
        programs = dict(RULES)
        if max_letters <= 6:
            programs.update({name: {} for name in UP_TO_SIX_LETTERS})
        expected = {}
        outputs = {}
        for name, rule in programs.items():
            key = tuple(sorted(rule.items()))
            if key not in expected:
                expected[key] = [answer_line(answers(k, words, **rule)) for k, words in tests]
            r = self.run_ok(name, stdin)
            outputs[name] = r.out
            got = r.out.splitlines(keepends=True)
            self.assertEqual(len(got), len(tests), f"{name}, {what}")
            for (k, words), want, line in zip(tests, expected[key], got):
                self.assertEqual(line, want, f"{name}, {what}: k={k} words={words}")
        # The probing table maps every key as the ordered map does.
        self.assertEqual(outputs["chain-trie-probing"], outputs["chain-trie-a"], what)

    def check_files(self, seed, files, tests_per_file, max_words, long_runs, max_letters=None):
        rng = random.Random(seed)
        for f in range(files):
            tests = [random_test(rng, max_words, long_runs, max_letters)
                     for _ in range(tests_per_file)]
            self.check_tests(tests, f"file {f} of seed {seed}", max_letters or 1000)

    def test_small_tests(self):
        self.check_files(seed=4101, files=25, tests_per_file=40, max_words=6, long_runs=False)

    def test_long_runs_and_more_words(self):
        self.check_files(seed=4102, files=15, tests_per_file=20, max_words=25, long_runs=True)

    def test_words_of_at_most_six_letters(self):
        self.check_files(seed=4104, files=15, tests_per_file=30, max_words=12, long_runs=True,
                         max_letters=6)

    def test_many_prefix_groups(self):
        # Thousands of distinct keys per test, so the key maps grow many
        # times; words over two letters keep steps between them.
        rng = random.Random(4105)
        tests = []
        for k in (1, 2, 3):
            words = []
            for _ in range(300):
                alphabet = rng.choice(("ab", string.ascii_lowercase))
                words.append("".join(rng.choice(alphabet) for _ in range(rng.randint(1, 6))))
            tests.append((k, words))
        self.check_tests(tests, "many prefix groups", max_letters=6)


if __name__ == "__main__":
    progtest.main()
