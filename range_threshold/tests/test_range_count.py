"""range-count-ordered and range-count-unordered: worked examples, ranges with
r < l, tests that share the value array, the brute force of test_range_sweep
(written from the definition of a qualifying value) on values of any 32-bit
size, range-sweep's answers on values within its range, and input that must
be refused."""

import random
import re

import progtest
import test_range_sweep as sweep
from progtest import ProgramTestCase, run, tokens

PROGRAMS = ["range-count-ordered", "range-count-unordered"]
TIMING = re.compile(r"Execution time: \d+ ms\n")
CAPACITY = 100010


def answers(xs):
    return "".join("%d\n" % x for x in xs)


def one_test(a, queries):
    return [[len(a), len(queries)], a] + [[l, r] for l, r in queries]


class Checks:
    """Runs every check on both programs."""

    def expect(self, stdin, stdout):
        for prog in PROGRAMS:
            with self.subTest(prog=prog):
                r = self.expect_output(prog, stdin, stdout, timeout=120)
                self.assertIsNotNone(TIMING.fullmatch(r.err), r.err)


class Examples(Checks, ProgramTestCase):
    def test_worked_examples_one_per_file(self):
        for a, queries, expected in sweep.Examples.CASES:
            with self.subTest(a=a, queries=queries):
                self.expect(tokens(1, *one_test(a, queries)), answers(expected))

    def test_worked_examples_in_one_file(self):
        tests = [(a, q) for a, q, _ in sweep.Examples.CASES]
        stdin, expected = sweep.test_input(tests)
        self.expect(stdin, expected)

    def test_r_below_l_answers_0(self):
        self.expect(tokens(1, *one_test([1, 2, 3], [(3, 1), (1, 3), (2, 1), (3, 2)])),
                    answers([0, 1, 0, 0]))

    def test_one_distinct_value_answers_0(self):
        self.expect(tokens(1, *one_test([5, 5, 5, 5, 2], [(1, 4), (5, 5), (1, 5)])),
                    answers([0, 0, 0]))

    def test_a_shorter_test_overwrites_only_its_own_entries(self):
        # The second test's ranges see 1 2 3, not the 4s the first one left.
        stdin = tokens(2, *one_test([2, 3, 4, 4, 4, 4], [(1, 6)]), *one_test([1, 2, 3], [(1, 3)]))
        self.expect(stdin, answers([1, 1]))

    def test_values_absent_from_the_range_are_passed_over(self):
        # D = 6, X = 4: 2 and 3 are missing; 4 and 5 occur twice and qualify;
        # 6 would need X >= 5 and 7 exceeds D - 1.
        a = [4, 4, 5, 5, 6, 6, 7, 0, 0, 1]
        self.assertEqual(sweep.qualifying_count(a), 2)
        self.expect(tokens(1, *one_test(a, [(1, 10)])), answers([2]))

    def test_no_tests_and_empty_tests(self):
        for stdin in ("0\n", "-4\n", "2\n0 0\n3 0\n1 2 3\n"):
            with self.subTest(stdin=stdin):
                self.expect(stdin, "")

    def test_full_capacity(self):
        a = [7] * (CAPACITY - 3) + [2, 3, 2]
        queries = [(1, CAPACITY), (CAPACITY - 2, CAPACITY), (1, 1), (CAPACITY, 1)]
        self.expect(tokens(1, *one_test(a, queries)), answers([1, 1, 0, 0]))


def random_test(rng, n, value, max_queries=30):
    a = [value() for _ in range(n)]
    queries = []
    for _ in range(rng.randint(1, max_queries)):
        l, r = sorted((rng.randint(1, n), rng.randint(1, n)))
        queries.append((l, r))
    return a, queries


class AgainstTheDefinition(Checks, ProgramTestCase):
    def test_values_of_any_32_bit_size(self):
        rng = random.Random(1703)
        makers = [
            lambda n: lambda: rng.randint(0, 6),
            lambda n: lambda: rng.randint(-3, 2 * n + 3),
            lambda n: lambda: rng.choice([2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 2**31 - 1, -2**31]),
            lambda n: lambda: rng.randint(-2**31, 2**31 - 1),
            lambda n: lambda: rng.choice([rng.randint(0, 12), rng.randint(-2**31, 2**31 - 1)]),
        ]
        for f in range(20):
            tests = []
            for _ in range(rng.randint(2, 6)):
                n = rng.randint(1, rng.choice([4, 12, 40]))
                tests.append(random_test(rng, n, rng.choice(makers)(n)))
            stdin, expected = sweep.test_input(tests)
            with self.subTest(file=f):
                self.expect(stdin, expected)


class AgainstRangeSweep(Checks, ProgramTestCase):
    def test_random_files_within_0_to_2n(self):
        rng = random.Random(1704)
        for f in range(12):
            tests = []
            for _ in range(rng.randint(2, 5)):
                n = rng.randint(1, rng.choice([10, 100, 400]))
                top = rng.choice([2 * n, 6, n // 2 + 2])
                tests.append(random_test(rng, n, lambda: rng.randint(0, top), max_queries=60))
            stdin, _ = sweep.test_input(tests)
            with self.subTest(file=f):
                self.expect(stdin, self.run_ok("range-sweep", stdin).out)


class Rejected(ProgramTestCase):
    CASES = {
        "n above the capacity": "1\n100011 0\n",
        "negative n": "1\n-1 0\n",
        "l zero": "1\n3 1\n1 2 3\n0 2\n",
        "r above n": "1\n3 1\n1 2 3\n1 4\n",
        "l above n, r below it": "1\n3 1\n1 2 3\n4 2\n",
        "r zero, l above it": "1\n3 1\n1 2 3\n2 0\n",
        "negative ends": "1\n3 1\n1 2 3\n-1 -2\n",
        "query on an empty array": "1\n0 1\n1 1\n",
        "too few values": "1\n5 1\n1 2 3\n",
        "too few queries": "1\n3 2\n1 2 3\n1 3\n",
        "missing second test": "2\n1 1\n5\n1 1\n",
        "value not a number": "1\n3 1\n1 x 3\n1 3\n",
        "value beyond 32 bits": "1\n3 1\n1 2147483648 3\n1 3\n",
        "huge q, no queries": "1\n2 2000000000\n1 2\n",
        "empty input": "",
    }

    def test_rejected(self):
        for prog in PROGRAMS:
            for name, stdin in self.CASES.items():
                with self.subTest(prog=prog, case=name):
                    self.expect_rejected(prog, stdin)

    def test_answers_before_the_fault_are_written(self):
        for prog in PROGRAMS:
            with self.subTest(prog=prog):
                r = run(prog, "1\n3 2\n2 2 3\n1 3\n0 3\n")
                self.assertEqual((r.rc, r.out), (1, "1\n"))


if __name__ == "__main__":
    progtest.main()
