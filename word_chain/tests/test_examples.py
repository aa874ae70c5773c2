"""Worked examples of the word chain programs, their frames and their limits."""

import progtest
from progtest import ProgramTestCase, run

from brute import answer_line, write_tests
from programs import ALL, ALLRUNS, ANYLENGTH, PREFIX_GROUPS, SHIFTED, SINGLE_KEY, TRIE

# (k, words, answers of words 2..n[, deviations]): the answers of the step
# rule; deviations maps a group of programs to the answers they give instead
# (a later group overrides an earlier one).
CASES = [
    # The step rule.
    (5, ["xyz"], []),
    (3, ["ab", "ba", "aa"], [-1, -1], {ANYLENGTH: [1, 2]}),
    (1, ["xaaa", "aaay"], [3], {ALLRUNS: [1]}),
    (1, ["aaa", "aab"], [2], {ALLRUNS: [1]}),
    (1, ["aa", "aa", "a"], [2, 1], {ALLRUNS: [1, 1]}),
    (1, ["ab", "ab"], [2]),
    (1, ["abab", "abab"], [2]),
    (1, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (2, ["abc", "bcd", "cde", "abcde"], [2, 4, 3], {ANYLENGTH: [2, 1, 3]}),
    (3, ["abc", "bcd", "cde", "abcde"], [-1, 6, 3], {ANYLENGTH: [2, 1, 3]}),
    (1, ["ab", "cd", "ba"], [-1, 1]),
    (1, ["ab", "ba", "aa"], [1, 2], {SHIFTED: [1, -1]}),
    # Prefix groups: whole-word steps, groups never reached, k = 0 and below
    # (the programs that ignore k answer as for k = 1).
    (4, ["ab", "ba"], [-1], {ANYLENGTH: [1]}),
    (3, ["abc", "abc"], [3]),
    (3, ["abc", "bc", "abc"], [-1, 3], {ANYLENGTH: [2, 3]}),
    (0, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (0, ["xaaa", "aaay"], [3], {ALLRUNS: [1]}),
    (-1, ["abc", "bcd", "cde", "abcde"], [-1, -1, -1], {ANYLENGTH: [2, 1, 3]}),
    (-7, ["a", "a"], [-1], {ANYLENGTH: [1]}),
    (2, ["ab", "bc"], [-1], {ANYLENGTH: [1]}),
    # Long runs of one letter: only the overlap that no further letter of the
    # run lengthens is a step. The single-key programs' unreduced exclusion
    # value stops matching at most overlaps of six letters or more (for a:
    # seven or more) and admits those overlaps inside the run.
    (1, ["a" * 10, "a" * 10], [10], {SINGLE_KEY: [7], ALLRUNS: [1]}),
    (1, ["b" * 10, "b" * 10], [10], {SINGLE_KEY: [6], ALLRUNS: [1]}),
    (1, ["a" * 8, "a" * 8], [8], {SINGLE_KEY: [7], ALLRUNS: [1]}),
    (1, ["a" * 7, "a" * 7], [7], {ALLRUNS: [1]}),
    (1, ["a" * 6, "a" * 6], [6], {ALLRUNS: [1]}),
    (1, ["b" * 7, "b" * 7], [7], {SINGLE_KEY: [6], ALLRUNS: [1]}),
    (1, ["x" + "a" * 9, "a" * 10 + "y"], [9], {SINGLE_KEY: [7], ALLRUNS: [1]}),
    # chain-shiftedletter excludes S + c after a whole run S of c at the end
    # of a word, although the letter before S is another one.
    (1, ["ba", "aa"], [1], {SHIFTED: [-1]}),
    (1, ["xa", "aa", "a"], [1, 1], {SHIFTED: [2, 1]}),
    (1, ["aa", "aa"], [2], {ALLRUNS: [1]}),
    # The trie: block numbering and the cut of the run's share.
    (1, ["aa", "ab", "b"], [1, 2]),
    (1, ["xzz", "zzq"], [2], {ALLRUNS: [1]}),
    (1, ["baa", "aab", "abz"], [2, 1], {ALLRUNS: [1, 1]}),
    (1, ["aaaa", "a"], [1]),
    (1, ["a", "aaaa"], [1]),
    (1, ["ab", "b", "b"], [1, 1]),
    (1, ["abab", "ab"], [2]),
    (1, ["zz", "zza", "zzz", "zzzz", "z"], [2, 2, 2, 1], {ALLRUNS: [1, 1, 1, 1]}),
]


def expected(case, name):
    answers = case[2]
    for group, other in (case[3] if len(case) > 3 else {}).items():
        if name in group:
            answers = other
    return answers


class Examples(ProgramTestCase):
    def test_answer_line_format(self):
        # Two tests: answers each followed by a blank; n = 1 gives a bare newline.
        # chain-shiftedletter misses the step from ba to aa.
        stdin = "2\n3 1\nab ba aa\n1 5\nxyz\n"
        for name in ALL:
            with self.subTest(name=name):
                self.expect_output(name, stdin, ("1 -1 " if name in SHIFTED else "1 2 ") + "\n\n")

    def test_worked_cases_in_one_file_both_orders(self):
        # One file keeps the programs' state across tests of all sizes.
        for cases in (CASES, CASES[::-1]):
            stdin = write_tests([case[:2] for case in cases])
            for name in ALL:
                with self.subTest(name=name, first=cases[0][1]):
                    self.expect_output(name, stdin,
                                       "".join(answer_line(expected(c, name)) for c in cases))

    def test_tokens_split_by_any_whitespace(self):
        stdin = " 1 4\t1\n\nabc\nbcd   cde\r\nabcde "
        for name in ALL:
            with self.subTest(name=name):
                self.expect_output(name, stdin, "2 1 3 \n")


class Frames(ProgramTestCase):
    TIMING = r"Execution time: \d+ ms\n"

    def test_trie_writes_the_timing_line_on_stderr_only(self):
        for name in TRIE:
            with self.subTest(name=name):
                r = self.expect_output(name, "2\n2 1 ab ba\n1 1 a\n", "1 \n\n")
                self.assertRegex(r.err, "^" + self.TIMING + "$")

    def test_prefix_groups_write_nothing_on_stderr(self):
        for name in PREFIX_GROUPS:
            for stdin in ("0\n", "-3\n", "1\n2 1\nab ba\n"):
                with self.subTest(name=name, stdin=stdin):
                    r = self.run_ok(name, stdin)
                    self.assertEqual(r.err, "")

    def test_counts_of_no_tests_at_the_limits_of_the_count(self):
        # The prefix-group programs read the count as 64 bits, the trie
        # programs as 32 bits (a count beyond that reads as no test). No
        # count may overflow the test loop. A count that cannot be read runs
        # no test, whether more input follows or not.
        tail = "\n2 1\nab ba\n"
        for name in ALL:
            counts = ["0", "-3", "-2147483648", "-9223372036854775808", "x", "-"]
            if name in PREFIX_GROUPS:
                counts.append("-2147483649")
            inputs = [count + tail for count in counts] + ["x", "-", "x\n"]
            for stdin in inputs:
                with self.subTest(name=name, stdin=stdin):
                    r = self.expect_output(name, stdin, "")
                    self.assertRegex(r.err, "^" + self.TIMING + "$" if name in TRIE else "^$")

    def test_largest_count_answers_the_tests_given_then_stops(self):
        for name in ALL:
            count = "9223372036854775807" if name in PREFIX_GROUPS else "2147483647"
            with self.subTest(name=name):
                r = self.expect_rejected(name, count + "\n2 1\nab ba\n")
                self.assertEqual(r.out, "1 \n")


# Input that every word chain program refuses with its one-line error
# (chain-rangetree answers the tests without words, WORDLESS).
MALFORMED = {
    "no words in a test": "1\n0 1\n",
    "negative word count": "1\n-2 1\n",
    "fewer words than announced": "1\n3 1\nab ba\n",
    "more tests than given": "2\n2 1\nab ba\n",
    "count not a number": "1\nx 1\nab\n",
    "k missing": "1\n1\n",
    "empty input": "",
    "k not a number": "1\n2 x\n",
    "k a sign without digits": "1\n1 -\n",
    # Beyond the 32 bits of some readers: refused there at the token, by the
    # 64-bit readers further on (words missing, or more than a table holds).
    "k beyond 32 bits after a test": "2\n1 1\na\n1 2147483648\n",
    "n beyond 32 bits": "1\n2147483648 1\na\n",
    "k beyond 64 bits": "1\n1 9223372036854775808\n",
    "n beyond 64 bits": "1\n-9223372036854775809 1\na\n",
    # The largest count that fits: no program may count nodes past it.
    "n the largest 64-bit count": "2\n9223372036854775807 1\nab ba aa\n1 5\nxyz\n",
}
# A read that fails on the last token fails as it does with a newline after it.
NO_NEWLINE = ", no newline at the end"
MALFORMED.update({what + NO_NEWLINE: stdin[:-1]
                  for what, stdin in list(MALFORMED.items()) if stdin.endswith("\n")})
WORDLESS = ("no words in a test", "no words in a test" + NO_NEWLINE)


def check_malformed(case, name, skip=()):
    """Program `name` refuses every case of MALFORMED but those in `skip`, each
    without a newline at the end with the same answers and error line as with
    one. Returns the results by case."""
    results = {}
    for what, stdin in MALFORMED.items():
        if what in skip:
            continue
        with case.subTest(name=name, case=what):
            results[what] = case.expect_rejected(name, stdin)
    for what, r in results.items():
        if what.endswith(NO_NEWLINE) and what[:-len(NO_NEWLINE)] in results:
            with_newline = results[what[:-len(NO_NEWLINE)]]
            with case.subTest(name=name, case=what):
                case.assertEqual((r.rc, r.out, r.err), (with_newline.rc, with_newline.out, with_newline.err))
    return results


class Limits(ProgramTestCase):
    def test_input_outside_the_format_is_rejected(self):
        for name in ALL:
            check_malformed(self, name)

    def test_trie_capacities_are_checked(self):
        cases = {
            "300011 words": "1\n300011 1\n" + "a " * 300011,
            "a word of 300011 letters": "1\n2 1\n" + "a" * 300011 + " a\n",
            "600022 letters and words": "1\n2 1\n" + "a" * 300010 + " " + "b" * 300010 + "\n",
            "upper-case letter": "1\n2 1\nab aB\n",
            "end marker character": "1\n2 1\nab a{\n",
            "digit": "1\n1 1\n0\n",
        }
        for name in TRIE:
            for what, stdin in cases.items():
                with self.subTest(name=name, case=what):
                    r = self.expect_rejected(name, stdin)
                    self.assertNotIn("Execution time", r.err)

    def test_trie_rejects_a_later_test_after_answering_earlier_ones(self):
        for name in TRIE:
            with self.subTest(name=name):
                r = run(name, "2\n2 1 ab ba\n2 1 ab bA\n")
                self.assertEqual((r.rc, r.out), (1, "1 \n"))

    def test_prefix_groups_hash_other_characters_without_failing(self):
        for name in PREFIX_GROUPS:
            with self.subTest(name=name):
                self.run_ok(name, "1\n4 1\nab{ {b AB\x80 b\n")


if __name__ == "__main__":
    progtest.main()
