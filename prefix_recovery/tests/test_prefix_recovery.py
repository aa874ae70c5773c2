"""prefix-multiset and prefix-counting: restoring an array from its elements
and prefix sums given mixed together."""

import itertools
import random
import re
from collections import Counter

import progtest
from progtest import ProgramTestCase, run, tokens

PROGRAMS = ("prefix-multiset", "prefix-counting")
TIMING = re.compile(r"Execution time: \d+ ms\n")


def mixed(array, rnd):
    """The elements and prefix sums of `array`, shuffled."""
    values = list(array) + list(itertools.accumulate(array))
    rnd.shuffle(values)
    return values


def input_of(tests):
    """Input file for a list of tests, each the list of 2n values."""
    parts = [len(tests)]
    for values in tests:
        parts += [len(values) // 2, values]
    return tokens(*parts)


def brute_force(values):
    """Every non-decreasing array of non-negative values whose elements and
    prefix sums make up exactly `values`."""
    n = len(values) // 2
    found = set()
    for chosen in itertools.combinations(range(2 * n), n):
        array = sorted(values[i] for i in chosen)
        if array and array[0] < 0:
            continue
        rest = Counter(values[i] for i in range(2 * n) if i not in chosen)
        if rest == Counter(itertools.accumulate(array)):
            found.add(tuple(array))
    return found


class Examples(ProgramTestCase):
    CASES = [
        # (name, input, output) for both programs
        ("small array in any order", "1\n3\n3 1 6 2 1 3\n", "1 2 3 \n"),
        ("all zeros", "1\n3\n0 0 0 0 0 0\n", "0 0 0 \n"),
        ("n = 0 writes an empty line and the next test follows",
         "3\n0\n1\n7 7\n2\n1 2 1 1\n", "\n7 \n1 1 \n"),
        ("values beyond 32 bits", "1\n2\n5000000000 5000000000 4000000000000 4005000000000\n",
         "5000000000 4000000000000 \n"),
        ("largest 64-bit sum", "1\n2\n9223372036854775806 1 9223372036854775807 1\n",
         "1 9223372036854775806 \n"),
        ("no test", "0\n", ""),
    ]

    def test_examples(self):
        for name, stdin, stdout in self.CASES:
            for prog in PROGRAMS:
                with self.subTest(name, program=prog):
                    self.expect_output(prog, stdin, stdout)

    def test_prefix_counting_timing_line_only_on_stderr(self):
        r = self.run_ok("prefix-counting", "1\n3\n3 1 6 2 1 3\n")
        self.assertIsNotNone(TIMING.fullmatch(r.err), r.err)
        r = self.run_ok("prefix-multiset", "1\n3\n3 1 6 2 1 3\n")
        self.assertEqual(r.err, "")

    def test_negative_n_in_prefix_counting_writes_an_empty_line(self):
        self.expect_output("prefix-counting", "2\n-3\n1\n2 2\n", "\n2 \n")


class MissingRunningSum(ProgramTestCase):
    # 5 1 5 6 are the elements and prefix sums of 5 1, which is not
    # non-decreasing: after taking 1 the running sum 1 is gone.
    STDIN = "2\n1\n4 4\n2\n5 1 5 6\n1\n3 3\n"

    def test_prefix_counting_reports_the_assertion(self):
        r = run("prefix-counting", self.STDIN)
        self.assertTrue(r.aborted, r.rc)
        self.assertEqual(r.err, "prefix-counting: prefix-counting:38: void solve(): "
                                "Assertion `mp.find(sum) != mp.end()' failed.\n")

    def test_prefix_multiset_stops_with_an_error(self):
        r = self.expect_rejected("prefix-multiset", self.STDIN)
        self.assertIn("running sum 1", r.err)
        # The earlier test was answered; no later test runs.
        self.assertTrue(r.out.startswith("4 \n"), r.out)
        self.assertNotIn("3", r.out)


class InputOutsideTheFormat(ProgramTestCase):
    def test_rejected(self):
        cases = [
            ("input ends before n", "2\n1\n4 4\n", PROGRAMS),
            ("input ends inside the values", "1\n3\n3 1 6 2\n", PROGRAMS),
            ("huge n with few values", "1\n1000000000000000\n1 2 3\n", PROGRAMS),
            ("n of 10^9 with few values", "1\n1000000000\n1 2 3\n", PROGRAMS),
            ("2n beyond 64 bits", "1\n5000000000000000000\n1 1\n", PROGRAMS),
            ("not a number", "1\n2\n1 x 2 3\n", PROGRAMS),
            ("negative n", "1\n-2\n1 1\n", ("prefix-multiset",)),
        ]
        for name, stdin, progs in cases:
            for prog in progs:
                with self.subTest(name, program=prog):
                    self.expect_rejected(prog, stdin, timeout=20)


class RandomCrossCheck(ProgramTestCase):
    def check_line(self, line, values):
        """The restored array is non-decreasing and its elements and prefix
        sums are exactly `values`; returns it."""
        n = len(values) // 2
        self.assertTrue(line.endswith(" ") or n == 0, repr(line[-20:]))
        array = [int(x) for x in line.split()]
        self.assertEqual(line, "".join("%d " % x for x in array))
        self.assertEqual(len(array), n)
        self.assertEqual(array, sorted(array))
        self.assertEqual(Counter(array) + Counter(itertools.accumulate(array)), Counter(values))
        return array

    def run_both(self, tests):
        stdin = input_of(tests)
        outs = [self.run_ok(prog, stdin).out for prog in PROGRAMS]
        self.assertEqual(outs[0], outs[1])
        lines = outs[0].split("\n")
        self.assertEqual(lines[-1], "")
        self.assertEqual(len(lines) - 1, len(tests))
        return lines[:-1]

    def test_small_arrays_against_brute_force(self):
        rnd = random.Random(9101)
        tests = []
        for _ in range(150):
            n = rnd.randint(1, 6)
            top = rnd.choice([1, 3, 10])
            tests.append(mixed(sorted(rnd.randint(0, top) for _ in range(n)), rnd))
        for values, line in zip(tests, self.run_both(tests)):
            array = self.check_line(line, values)
            self.assertEqual(brute_force(values), {tuple(array)}, values)

    def test_larger_arrays(self):
        rnd = random.Random(9102)
        for round_ in range(3):
            tests = []
            for _ in range(6):
                n = rnd.randint(1, 3000)
                top = rnd.choice([5, 10**6, 10**15])
                tests.append(mixed(sorted(rnd.randint(0, top) for _ in range(n)), rnd))
            for values, line in zip(tests, self.run_both(tests)):
                self.check_line(line, values)


if __name__ == "__main__":
    progtest.main()
