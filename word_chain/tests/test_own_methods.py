"""Worked cases, frames and limits of the word chain programs over sorted
words, suffix maps and pairwise tests."""

import progtest
from progtest import ProgramTestCase, run

from brute import answer_line, write_tests
from test_examples import CASES, WORDLESS, check_malformed

# Programs whose answers are the step rule's, with k of 0 or less as k = 1.
EXACT = ("chain-rangetree", "chain-scan", "chain-suffixmap", "chain-quadratic")
SHORT = "chain-scan-short"
STALE = "chain-suffixmap-stale"
PROGRAMS = EXACT + (SHORT, STALE)
SKELETON = ("chain-scan", SHORT, "chain-quadratic")
OWN_MAIN = ("chain-rangetree", "chain-suffixmap", STALE)

P21 = "abcdefghijklmnopqrstu"

# (k, words, answers of words 2..n) that every program gives, run alone.
OWN_CASES = [
    (1, ["solo"], []),
    # k larger than every word.
    (4, ["abc", "abc", "b"], [-1, -1]),
    # Overlap 1 is lengthened by the second a; overlap 2 is the step.
    (1, ["aa", "aaa"], [2]),
    # The block of ab keeps ababz: the suffix bab has no block.
    (1, ["abab", "ababz"], [2]),
    (2, ["abab", "ababz"], [2]),
    (3, ["abab", "ababz"], [4]),
    (4, ["abab", "ababz"], [4]),
    (5, ["abab", "ababz"], [-1]),
    # The whole source word is the overlap.
    (1, ["ab", "ab"], [2]),
    (2, ["ab", "ab"], [2]),
    (3, ["ab", "ab"], [-1]),
    (1, ["abc", "x", "abc"], [-1, 3]),
    # Equal words sort next to each other and each gets its own answer.
    (1, ["ab", "ba", "ba", "ab"], [1, 1, 2]),
    (2, ["ab", "ab", "ab", "b"], [2, 2, -1]),
    # k of 0 or less acts as k = 1.
    (0, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (-1, ["abc", "bcd", "cde", "abcde"], [2, 1, 3]),
    (-2147483648, ["xaaa", "aaay"], [3]),
    (-7, ["a", "a"], [1]),
    # Overlaps of exactly 20 letters are within chain-scan-short's reach.
    (1, ["q" + P21[:20], P21[:20] + "z"], [20]),
    (20, ["b" * 20, "b" * 20], [20]),
]

# The same shapes past chain-scan-short's 20 letters: (k, words, answers of
# the step rule, answers of chain-scan-short).
LONG_OVERLAPS = [
    # The only overlap is 21 letters long.
    (1, ["q" + P21, P21 + "z"], [21], [-1]),
    # Overlaps 1..20 are all lengthened, so only 21 is a step.
    (1, ["b" + "a" * 21, "a" * 22], [21], [-1]),
    # A path of short overlaps still works.
    (1, ["q" + P21, P21 + "z", "uv", P21 + "zz"], [21, 1, 21], [-1, 1, -1]),
    # k above 20: no step at all.
    (21, ["a" * 25, "a" * 25], [25], [-1]),
]


def expected_answers(cases):
    return "".join(answer_line(a) for _, _, a in cases)


class StepRule(ProgramTestCase):
    def shared_cases(self):
        # The worked cases of the reference with k >= 0, with the reference's
        # answers (below 0 the reference admits no step, these programs act as
        # k = 1).
        return [(k, words, answers) for k, words, answers, *_ in CASES if k >= 0] + OWN_CASES

    def test_cases_in_one_file_both_orders(self):
        cases = self.shared_cases()
        for order in (cases, cases[::-1]):
            stdin = write_tests([(k, words) for k, words, _ in order])
            for name in EXACT + (SHORT,):
                with self.subTest(name=name, first=order[0][1]):
                    self.expect_output(name, stdin, expected_answers(order))

    def test_stale_maps_program_on_one_test_files(self):
        for k, words, answers in self.shared_cases():
            with self.subTest(k=k, words=words):
                self.expect_output(STALE, write_tests([(k, words)]), answer_line(answers))

    def test_overlaps_longer_than_20_letters(self):
        stdin = write_tests([(k, words) for k, words, _, _ in LONG_OVERLAPS])
        rule = "".join(answer_line(a) for _, _, a, _ in LONG_OVERLAPS)
        short = "".join(answer_line(a) for _, _, _, a in LONG_OVERLAPS)
        for name in EXACT + ("chain-twokey",):
            with self.subTest(name=name):
                self.expect_output(name, stdin, rule)
        self.expect_output(SHORT, stdin, short)

    def test_answer_line_format(self):
        stdin = "2\n3 1\nab ba aa\n1 5\nxyz\n"
        for name in PROGRAMS:
            with self.subTest(name=name):
                self.expect_output(name, stdin, "1 2 \n\n")

    def test_tokens_split_by_any_whitespace(self):
        stdin = " 1 4\t1\n\nabc\nbcd   cde\r\nabcde "
        for name in PROGRAMS:
            with self.subTest(name=name):
                self.expect_output(name, stdin, "2 1 3 \n")


class StaleMaps(ProgramTestCase):
    def test_second_test_finds_the_first_tests_suffix(self):
        # The map of length 2 still lists index 0 (xyz ends with yz); the
        # second test's word 0 (ab) gets a step of cost 2 to yzq.
        stdin = write_tests([(2, ["xyz"]), (2, ["ab", "yzq"])])
        self.expect_output(STALE, stdin, "\n2 \n")
        for name in ("chain-suffixmap", "chain-twokey"):
            with self.subTest(name=name):
                self.expect_output(name, stdin, "\n-1 \n")

    def test_maps_below_the_word_count_are_emptied(self):
        # Three words: the maps of lengths 0..2 are emptied, so the stored yz
        # (length 2) is gone and the answers are the step rule's.
        stdin = write_tests([(2, ["xyz"]), (2, ["ab", "yzq", "cd"])])
        self.expect_output(STALE, stdin, "\n-1 -1 \n")

    def test_entries_of_an_index_beyond_the_word_count_change_nothing(self):
        # Index 1 (zab) stored the suffix ab in the map of length 2; the
        # second test has one word only, then a third test has two.
        stdin = write_tests([(2, ["q", "zab"]), (2, ["abc"]), (2, ["cd", "abx"])])
        self.expect_output(STALE, stdin, "-1 \n\n" + "-1 \n")
        self.expect_output("chain-suffixmap", stdin, "-1 \n\n-1 \n")

    def test_stale_entry_of_a_longer_word_gives_a_step_of_its_length(self):
        # First test: word 0 ends with abc (map of length 3). Second test,
        # three words: abcq is looked up under abc and word 0 (zz), which has
        # no such suffix, reaches it at 3; word 2 follows over q.
        stdin = write_tests([(1, ["xabc"]), (1, ["zz", "abcq", "qz"])])
        self.expect_output(STALE, stdin, "\n3 4 \n")
        self.expect_output("chain-suffixmap", stdin, "\n-1 -1 \n")


class Frames(ProgramTestCase):
    TIMING = r"^Execution time: \d+ ms\n$"

    def test_skeleton_programs_write_the_timing_line_on_stderr_only(self):
        for name in SKELETON:
            with self.subTest(name=name):
                r = self.expect_output(name, "2\n2 1 ab ba\n1 1 a\n", "1 \n\n")
                self.assertRegex(r.err, self.TIMING)

    def test_no_tests(self):
        # A count that cannot be read runs no test either.
        for stdin in ("0\n", "-3\n", "x\n", "x", "-", "x\n2 1\nab ba\n"):
            for name in PROGRAMS:
                with self.subTest(name=name, stdin=stdin):
                    r = self.expect_output(name, stdin, "")
                    if name in SKELETON:
                        self.assertRegex(r.err, self.TIMING)
                    else:
                        self.assertEqual(r.err, "")

    def test_own_main_programs_write_nothing_on_stderr(self):
        for name in OWN_MAIN:
            with self.subTest(name=name):
                r = self.run_ok(name, "1\n3 1\nab ba aa\n")
                self.assertEqual(r.err, "")


class Limits(ProgramTestCase):
    def test_input_outside_the_format_is_rejected(self):
        for name in PROGRAMS:
            results = check_malformed(self, name, WORDLESS if name == "chain-rangetree" else ())
            for what, r in results.items():
                with self.subTest(name=name, case=what):
                    self.assertNotIn("Execution time", r.err)

    def test_a_later_test_is_rejected_after_earlier_answers(self):
        for name in PROGRAMS:
            count = "-1" if name == "chain-rangetree" else "0"
            with self.subTest(name=name):
                r = run(name, "2\n2 1 ab ba\n%s 1\n" % count)
                self.assertEqual((r.rc, r.out), (1, "1 \n"))

    def test_range_tree_answers_a_test_without_words_with_an_empty_line(self):
        cases = {
            "2\n0 1\n2 1\nab ba\n": "\n1 \n",
            # After a larger test, whose tree the empty test keeps.
            "3\n3 1\nab ba aa\n0 5\n1 1\nq\n": "1 2 \n\n\n",
            "2\n0 -4\n0 2147483647": "\n\n",
        }
        for stdin, out in cases.items():
            with self.subTest(stdin=stdin):
                r = self.expect_output("chain-rangetree", stdin, out)
                self.assertEqual(r.err, "")

    def test_range_tree_refuses_a_negative_word_count(self):
        cases = {
            "1\n-1 1\nab\n": "",
            "3\n0 1\n2 1\nab ba\n-2147483648 1\n": "\n1 \n",
            "2\n0 1\n-1 1": "\n",
        }
        for stdin, out in cases.items():
            with self.subTest(stdin=stdin):
                r = self.expect_rejected("chain-rangetree", stdin)
                self.assertEqual(r.out, out)

    @staticmethod
    def distinct_words(count):
        # Five letters each, all different.
        return ["".join(chr(97 + i // 26 ** d % 26) for d in range(5)) for i in range(count)]

    def test_word_tables_of_300010_entries(self):
        # At capacity: distinct words shorter than k, so no step at all.
        words = self.distinct_words(300010)
        at_capacity = write_tests([(9, words)])
        for name in ("chain-scan", SHORT):
            with self.subTest(name=name):
                self.expect_output(name, at_capacity, "-1 " * 300009 + "\n", timeout=300)
        for name in ("chain-scan", SHORT, "chain-quadratic"):
            with self.subTest(name=name):
                self.expect_rejected(name, "1\n300011 1\n" + "a " * 300011)

    def test_suffix_map_tables_of_300300_entries(self):
        words = self.distinct_words(300300)
        at_capacity = write_tests([(9, words)])
        long_word = write_tests([(1, ["a" * 300299, "a"])])
        for name in ("chain-suffixmap", STALE):
            with self.subTest(name=name):
                self.expect_output(name, at_capacity, "-1 " * 300299 + "\n", timeout=300)
                self.expect_output(name, long_word, "1 \n", timeout=300)
                self.expect_rejected(name, "1\n300301 1\n" + "a " * 300301)
                self.expect_rejected(name, "1\n2 1\na " + "a" * 300300 + "\n")

    def test_other_characters_are_compared_without_failing(self):
        for name in PROGRAMS:
            with self.subTest(name=name):
                self.run_ok(name, "1\n4 1\nab{ {b AB\x80 b\n")


if __name__ == "__main__":
    progtest.main()
