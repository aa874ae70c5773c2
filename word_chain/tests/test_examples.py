"""Worked examples of the word chain programs, their frames and their limits."""

import re

import progtest
from progtest import ProgramTestCase, run

from brute import answer_line, write_tests

PROGRAMS = ("chain-twokey", "chain-trie-a")

# (k, words, answers of words 2..n): every program gives these answers.
CASES = [
    # The step rule.
    (5, ["xyz"], []),
    (3, ["ab", "ba", "aa"], [-1, -1]),
    (1, ["xaaa", "aaay"], [3]),
    (1, ["aaa", "aab"], [2]),
    (1, ["aa", "aa", "a"], [2, 1]),
    (1, ["ab", "ab"], [2]),
    (1, ["abab", "abab"], [2]),
    (1, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (2, ["abc", "bcd", "cde", "abcde"], [2, 4, 3]),
    (3, ["abc", "bcd", "cde", "abcde"], [-1, 6, 3]),
    (1, ["ab", "cd", "ba"], [-1, 1]),
    (1, ["ab", "ba", "aa"], [1, 2]),
    # Prefix groups: whole-word steps, groups never reached, k = 0 and below.
    (4, ["ab", "ba"], [-1]),
    (3, ["abc", "abc"], [3]),
    (3, ["abc", "bc", "abc"], [-1, 3]),
    (0, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (0, ["xaaa", "aaay"], [3]),
    (-1, ["abc", "bcd", "cde", "abcde"], [-1, -1, -1]),
    (-7, ["a", "a"], [-1]),
    (2, ["ab", "bc"], [-1]),
    # Long runs of one letter: only the overlap that no further letter of the
    # run lengthens is a step.
    (1, ["a" * 10, "a" * 10], [10]),
    (1, ["b" * 10, "b" * 10], [10]),
    (1, ["a" * 8, "a" * 8], [8]),
    (1, ["a" * 7, "a" * 7], [7]),
    (1, ["a" * 6, "a" * 6], [6]),
    (1, ["b" * 7, "b" * 7], [7]),
    (1, ["x" + "a" * 9, "a" * 10 + "y"], [9]),
    (1, ["ba", "aa"], [1]),
    (1, ["xa", "aa", "a"], [1, 1]),
    # The trie: block numbering and the cut of the run's share.
    (1, ["aa", "ab", "b"], [1, 2]),
    (1, ["xzz", "zzq"], [2]),
    (1, ["baa", "aab", "abz"], [2, 1]),
    (1, ["aaaa", "a"], [1]),
    (1, ["a", "aaaa"], [1]),
    (1, ["ab", "b", "b"], [1, 1]),
    (1, ["abab", "ab"], [2]),
    (1, ["zz", "zza", "zzz", "zzzz", "z"], [2, 2, 2, 1]),
]


class Examples(ProgramTestCase):
    def test_answer_line_format(self):
        # Two tests: answers each followed by a blank; n = 1 gives a bare newline.
        stdin = "2\n3 1\nab ba aa\n1 5\nxyz\n"
        for name in PROGRAMS:
            with self.subTest(name=name):
                self.expect_output(name, stdin, "1 2 \n\n")

    def test_worked_cases_in_one_file_both_orders(self):
        # One file keeps the programs' state across tests of all sizes.
        for cases in (CASES, CASES[::-1]):
            stdin = write_tests([(k, words) for k, words, _ in cases])
            expected = "".join(answer_line(a) for _, _, a in cases)
            for name in PROGRAMS:
                with self.subTest(name=name, first=cases[0][1]):
                    self.expect_output(name, stdin, expected)

    def test_tokens_split_by_any_whitespace(self):
        stdin = " 1 4\t1\n\nabc\nbcd   cde\r\nabcde "
        for name in PROGRAMS:
            with self.subTest(name=name):
                self.expect_output(name, stdin, "2 1 3 \n")


class Frames(ProgramTestCase):
    TIMING = r"Execution time: \d+ ms\n"

    def test_trie_writes_the_timing_line_on_stderr_only(self):
        r = self.expect_output("chain-trie-a", "2\n2 1 ab ba\n1 1 a\n", "1 \n\n")
        self.assertRegex(r.err, "^" + self.TIMING + "$")

    def test_trie_zero_tests_write_only_the_timing_line(self):
        for stdin in ("0\n", "-3\n"):
            with self.subTest(stdin=stdin):
                r = self.expect_output("chain-trie-a", stdin, "")
                self.assertRegex(r.err, "^" + self.TIMING + "$")

    def test_twokey_writes_nothing_on_stderr(self):
        for stdin in ("0\n", "-3\n", "1\n2 1 ab ba\n"):
            with self.subTest(stdin=stdin):
                r = self.run_ok("chain-twokey", stdin)
                self.assertEqual(r.err, "")


class Limits(ProgramTestCase):
    def test_input_outside_the_format_is_rejected(self):
        cases = {
            "no words in a test": "1\n0 1\n",
            "negative word count": "1\n-2 1\n",
            "fewer words than announced": "1\n3 1\nab ba\n",
            "more tests than given": "2\n2 1\nab ba\n",
            "count not a number": "1\nx 1\nab\n",
            "empty input": "",
        }
        for name in PROGRAMS:
            for what, stdin in cases.items():
                with self.subTest(name=name, case=what):
                    self.expect_rejected(name, stdin)

    def test_trie_capacities_are_checked(self):
        cases = {
            "300011 words": "1\n300011 1\n" + "a " * 300011,
            "a word of 300011 letters": "1\n2 1\n" + "a" * 300011 + " a\n",
            "600022 letters and words": "1\n2 1\n" + "a" * 300010 + " " + "b" * 300010 + "\n",
            "upper-case letter": "1\n2 1\nab aB\n",
            "end marker character": "1\n2 1\nab a{\n",
            "digit": "1\n1 1\n0\n",
        }
        for what, stdin in cases.items():
            with self.subTest(case=what):
                r = self.expect_rejected("chain-trie-a", stdin)
                self.assertNotIn("Execution time", r.err)

    def test_trie_rejects_a_later_test_after_answering_earlier_ones(self):
        r = run("chain-trie-a", "2\n2 1 ab ba\n2 1 ab bA\n")
        self.assertEqual((r.rc, r.out), (1, "1 \n"))

    def test_twokey_hashes_other_characters_without_failing(self):
        self.run_ok("chain-twokey", "1\n4 1\nab{ {b AB\x80 b\n")


if __name__ == "__main__":
    progtest.main()
