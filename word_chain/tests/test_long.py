"""Words and tests at the size limits, run under the default 8 MiB stack limit."""

import random

import progtest
from progtest import ProgramTestCase

from brute import answer_line, answers, write_tests
from programs import ALL, ALLRUNS, RULES

DEFAULT_STACK_KIB = 8192


class LongWords(ProgramTestCase):
    def expect(self, stdin, expected, programs=ALL):
        """expected: the output, or a function of the program name giving it."""
        for name in programs:
            with self.subTest(name=name):
                want = expected(name) if callable(expected) else expected
                self.expect_output(name, stdin, want, stack_kib=DEFAULT_STACK_KIB, timeout=120)

    def test_word_of_300000_letters_a(self):
        # The long word reaches its copy over the whole word (300000) or,
        # cheaper, through the word a; b only through ab. Without the
        # lengthening exclusion the long word reaches aa and its copy over
        # overlap 1. chain-onekey keys strings of any length by their hash
        # alone: the last 226597 letters of the long word followed by a hash
        # as ba does, which gives ba a step of cost 1 from the source word.
        long = "a" * 300000
        words = [long, "a", "aa", "ab", "b", long, "ba"]
        outputs = {"chain-onekey": [1, 2, 1, 2, 2, 1]}
        outputs.update({name: [1, 1, 1, 2, 1, 2] for name in ALLRUNS})
        self.expect(write_tests([(1, words)]),
                    lambda name: answer_line(outputs.get(name, [1, 2, 1, 2, 2, 2])))

    def test_random_word_of_300000_letters_with_short_words(self):
        rng = random.Random(4103)
        long = "".join(rng.choice("ab") for _ in range(300000))
        short = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 12)))
                 for _ in range(40)]
        tests = [(k, [long] + short) for k in (1, 3)]
        tests.append((2, short[:20] + [long] + short[20:]))
        stdin = write_tests(tests)
        for name, rule in RULES.items():
            self.expect(stdin, "".join(answer_line(answers(k, w, **rule)) for k, w in tests),
                        programs=[name])

    def test_full_capacity_of_the_trie(self):
        # Exactly at the limits: a word of 300010 letters, and 300010 words of
        # one letter (600020 positions).
        tests = [(1, ["a" * 300010, "a"]), (1, ["a"] * 300010)]
        self.expect(write_tests(tests), "1 \n" + "1 " * 300009 + "\n")

if __name__ == "__main__":
    progtest.main()
