"""range-sweep: worked examples, a brute force from the definition of a
qualifying value, input it must refuse, and one maximum-size test."""

import random
from collections import Counter

import progtest
from progtest import ProgramTestCase, tokens

PROG = "range-sweep"


def qualifying_count(values):
    """Number of qualifying values of one range, straight from the definition:
    h >= 2 occurs in the range and, with one copy of h removed, at least h
    distinct values and at least h - 2 surplus copies are left."""
    mult = Counter(values)
    count = 0
    for h in mult:
        if h < 2:
            continue
        rest = len(values) - 1
        distinct = len(mult) - (1 if mult[h] == 1 else 0)
        surplus = rest - distinct
        if distinct >= h and surplus >= h - 2:
            count += 1
    return count


def test_input(tests):
    """tests: list of (array, [(l, r), ...]) -> (stdin, expected stdout)."""
    parts = [len(tests)]
    expected = []
    for a, queries in tests:
        parts += [[len(a), len(queries)], a]
        parts += [[l, r] for l, r in queries]
        expected += [qualifying_count(a[l - 1:r]) for l, r in queries]
    return tokens(*parts), "".join("%d\n" % x for x in expected)


class Examples(ProgramTestCase):
    CASES = [
        # (array, queries, answers)
        ([2, 2, 3, 3, 1], [(1, 5)], [2]),
        ([1, 2, 3], [(1, 3)], [1]),
        ([5, 5, 5, 5], [(1, 4)], [0]),
        ([2, 3, 4, 4, 4, 4], [(1, 6)], [1]),
        ([7], [(1, 1)], [0]),
        # answers in input order, whatever the order of the right ends
        ([2, 2, 3, 3, 1], [(1, 5), (1, 2), (3, 4), (1, 4)], [2, 0, 0, 1]),
        # only 0s and 1s: never a qualifying value
        ([0, 1, 1, 0, 0, 1, 1, 0], [(1, 8), (2, 7), (3, 3)], [0, 0, 0]),
        # 2 occurs before the range and inside it: counted once
        ([2, 3, 2, 2, 4], [(2, 5), (1, 5)], [1, 1]),
        # values outside 0..2n are distinct values and copies, never qualifying
        ([2, 3, 9, 9], [(1, 4), (1, 2)], [1, 0]),
        ([2, 3, -1, -1], [(1, 4)], [1]),
        ([2, 3, 2147483647, 2147483647, -2147483648, -2147483648], [(1, 6), (3, 6)], [2, 0]),
    ]

    def test_each_case_alone(self):
        for a, queries, answers in self.CASES:
            with self.subTest(a=a, queries=queries):
                stdin = tokens(1, [len(a), len(queries)], a, *[[l, r] for l, r in queries])
                self.expect_output(PROG, stdin, "".join("%d\n" % x for x in answers))

    def test_all_cases_in_one_file(self):
        stdin, expected = test_input([(a, q) for a, q, _ in self.CASES])
        want = "".join("%d\n" % x for _, _, answers in self.CASES for x in answers)
        self.assertEqual(expected, want)  # the brute force agrees with the examples
        self.expect_output(PROG, stdin, want)

    def test_no_tests_or_empty_arrays(self):
        for stdin in ("", "0\n", "-3\n", "2\n0 0\n0 0\n", "1\n3 0\n1 2 3\n"):
            with self.subTest(stdin=stdin):
                self.expect_output(PROG, stdin, "")


class Brute(ProgramTestCase):
    """Files of several tests each; the program keeps nothing between tests."""

    def value_makers(self, rng, n):
        return {
            "0..2n": lambda: rng.randint(0, 2 * n),
            "small repeats": lambda: rng.randint(0, 4),
            "0 and 1": lambda: rng.randint(0, 1),
            "outside 0..2n": lambda: rng.choice([
                rng.randint(-10, 2 * n + 10),
                rng.randint(-2 ** 31, 2 ** 31 - 1),
                rng.choice([-2 ** 31, 2 ** 31 - 1, -1, 2 * n + 1]),
            ]),
            "many repeats": lambda: rng.choice([2, 3, 3, 4, 4, 4, 5, 5, 5, 5]),
        }

    def random_test(self, rng, kind, max_n):
        n = rng.randint(1, max_n)
        make = self.value_makers(rng, n)[kind]
        a = [make() for _ in range(n)]
        queries = []
        for _ in range(rng.randint(1, 40)):
            if rng.random() < 0.15:
                l = rng.randint(1, n)
                queries.append((l, l))  # length 1
            else:
                l = rng.randint(1, n)
                queries.append((l, rng.randint(l, n)))
        return a, queries

    def test_random_files(self):
        kinds = ["0..2n", "small repeats", "0 and 1", "outside 0..2n", "many repeats"]
        rng = random.Random(20261217)
        for file_no in range(60):
            kind = kinds[file_no % len(kinds)]
            max_n = rng.choice([3, 8, 20, 60])
            tests = [self.random_test(rng, kind, max_n) for _ in range(rng.randint(2, 6))]
            stdin, expected = test_input(tests)
            with self.subTest(file=file_no, kind=kind):
                self.expect_output(PROG, stdin, expected)

    def test_mixed_kinds_in_one_file(self):
        rng = random.Random(77)
        kinds = ["0..2n", "small repeats", "0 and 1", "outside 0..2n", "many repeats"]
        tests = [self.random_test(rng, rng.choice(kinds), 200) for _ in range(25)]
        stdin, expected = test_input(tests)
        self.expect_output(PROG, stdin, expected)

    def test_all_ranges_of_small_arrays(self):
        rng = random.Random(5)
        tests = []
        for _ in range(40):
            n = rng.randint(1, 12)
            a = [rng.randint(-1, 2 * n + 2) for _ in range(n)]
            tests.append((a, [(l, r) for l in range(1, n + 1) for r in range(l, n + 1)]))
        stdin, expected = test_input(tests)
        self.expect_output(PROG, stdin, expected)


class Rejected(ProgramTestCase):
    """Input outside the format that would make the program index out of its
    tables: a non-zero status and one line on standard error."""

    CASES = {
        "negative n": "1\n-1 0\n",
        "negative q": "1\n2 -1\n1 2\n",
        "l above r": "1\n3 1\n1 2 3\n3 2\n",
        "l zero": "1\n3 1\n1 2 3\n0 2\n",
        "r above n": "1\n3 1\n1 2 3\n1 4\n",
        "too few values": "1\n5 1\n1 2 3\n",
        "too few queries": "1\n3 2\n1 2 3\n1 3\n",
        "missing second test": "2\n1 1\n5\n1 1\n",
        "value not a number": "1\n3 1\n1 x 3\n1 3\n",
        "value beyond 32 bits": "1\n3 1\n1 2147483648 3\n1 3\n",
        "huge n, no values": "1\n1000000000 1\n",
        "n beyond the tree width": "1\n1073741824 0\n",
    }

    def test_rejected(self):
        for name, stdin in self.CASES.items():
            with self.subTest(name):
                self.expect_rejected(PROG, stdin)

    def test_answers_before_the_fault_are_written(self):
        r = progtest.run(PROG, "2\n1 1\n5\n1 1\n")
        self.assertEqual(r.out, "0\n")

    # (query, reason): a query with l > r is named as such; ends outside
    # 1..n keep their own line, whichever way round the ends are.
    QUERY_FAULTS = [
        ((3, 2), "a query has l > r"),
        ((2, 1), "a query has l > r"),
        ((0, 2), "query range outside 1..n"),
        ((1, 4), "query range outside 1..n"),
        ((4, 2), "query range outside 1..n"),
        ((2, 0), "query range outside 1..n"),
        ((-1, -2), "query range outside 1..n"),
        ((5, 4), "query range outside 1..n"),
    ]

    def test_query_faults_are_named(self):
        # The faulty query is the last token, with and without a line end;
        # a valid test before it is answered first.
        for (l, r), reason in self.QUERY_FAULTS:
            for tail in ["", "\n"]:
                with self.subTest(l=l, r=r, tail=tail):
                    stdin = f"2\n1 1\n5\n1 1\n3 1\n1 2 3\n{l} {r}{tail}"
                    result = self.expect_rejected(PROG, stdin)
                    self.assertEqual(result.out, "0\n")
                    self.assertEqual(result.err, f"{PROG}: invalid input: {reason}\n")


class Large(ProgramTestCase):
    def test_maximum_size_runs_to_completion(self):
        rng = random.Random(1)
        n = q = 100000
        a = [rng.randint(0, 2 * n) for _ in range(n)]
        queries = []
        for _ in range(q):
            l = rng.randint(1, n)
            queries.append((l, rng.randint(l, n)))
        stdin = tokens(1, [n, q], a, *[[l, r] for l, r in queries])
        r = self.run_ok(PROG, stdin, timeout=120)
        answers = r.out.split("\n")
        self.assertEqual(len(answers), q + 1)
        self.assertEqual(answers[-1], "")
        for i in rng.sample(range(q), 30):
            l, rr = queries[i]
            self.assertEqual(int(answers[i]), qualifying_count(a[l - 1:rr]), (l, rr))


if __name__ == "__main__":
    progtest.main()
