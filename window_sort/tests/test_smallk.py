"""window-smallk: worked examples, every order of up to 7 elements, random
permutations with k from 2 to 4, and the window lengths it does not handle."""

import random

import progtest
from window_model import AnswerChecks, ExampleChecks, read_answers, test_input

PROG = "window-smallk"

# (k, array, exact answer)
EXAMPLES = [
    (3, [5, 4, 3, 2, 1], "YES\n6\n1 3\n2 4\n3 5\n1 3\n2 4\n1 3\n"),
    (4, [5, 4, 3, 2, 1], "NO\n"),
    (4, [4, 2, 3, 1, 5], "YES\n1\n1 4\n"),
    (2, [3, 2, 1], "YES\n3\n1 2\n2 3\n1 2\n"),
    (2, [2, 1, 4, 3], "YES\n2\n1 2\n3 4\n"),
    (3, [6, 5, 4, 3, 2, 1],
     "YES\n19\n1 3\n2 4\n3 5\n1 3\n2 4\n1 3\n2 4\n3 5\n4 6\n3 5\n2 4\n3 5\n"
     "3 5\n1 3\n3 5\n1 3\n2 4\n1 3\n3 5\n"),
    (4, [7, 6, 5, 4, 3, 2, 1],
     "YES\n13\n1 4\n2 5\n3 6\n4 7\n2 5\n1 4\n2 5\n1 4\n2 5\n3 6\n1 4\n2 5\n1 4\n"),
    (1, [1], "YES\n0\n"),
    (1, [1, 2, 3, 4, 5], "YES\n0\n"),
    (2, [2, 1], "YES\n1\n1 2\n"),
    (3, [1, 2], "YES\n0\n"),
    # Mended: arrays shorter than the sliding window are looked up whole.
    (3, [3, 2, 1], "YES\n1\n1 3\n"),
    (3, [2, 1, 3], "NO\n"),
    (4, [4, 3, 2, 1], "NO\n"),
    (4, [4, 2, 3, 1], "YES\n1\n1 4\n"),
    (3, [2, 1], "NO\n"),
    # Mended: k = 1 and k > n answer from the order alone.
    (1, [2, 1], "NO\n"),
    (1, [1, 2, 3, 4, 5, 7, 6], "NO\n"),
    (1, [1, 1, 2, 3, 5, 8, 13], "YES\n0\n"),
    (9, [1, 2, 3, 4, 5, 6, 8, 7], "NO\n"),
    (2147483647, [4, 4, 4], "YES\n0\n"),
    (0, [], "YES\n0\n"),
    # Equal neighbours are left alone by the exchange sort.
    (2, [2, 1, 2, 1], "YES\n3\n1 2\n3 4\n2 3\n"),
    # Repeated values: the stable window order and the leftmost smallest and
    # largest of each swap fix the operations (the array need not end sorted).
    (3, [2, 3, 3, 1, 1], "YES\n6\n1 3\n3 5\n1 3\n2 4\n3 5\n2 4\n"),
]


class WorkedExamples(ExampleChecks):
    def test_each_alone(self):
        self.check_each_alone(PROG, EXAMPLES)

    def test_all_in_one_run(self):
        # Each test starts its window order afresh.
        self.check_all_in_one_run(PROG, EXAMPLES)


class AgainstDefinition(AnswerChecks):
    def test_every_order_up_to_7(self):
        self.check_every_order_up_to_7(PROG, keep=lambda n, k: k <= 4 or k > n)

    def test_random_permutations(self):
        self.check_random_permutations(PROG, seed=5103)

    def test_long_answers(self):
        self.check_long_answers(PROG, "6 6 1 2 3 4 5 6\n")

    def test_larger_arrays_sort(self):
        self.check_larger_arrays_sort(PROG, seed=78, sizes=(30, 61, 100), with_reversed=False)

    def test_distinct_values_other_than_1_to_n(self):
        rng = random.Random(79)
        cases = []
        for _ in range(200):
            n = rng.randint(7, 14)
            cases.append((rng.randint(2, 4), rng.sample(range(-1000, 1000), n)))
        self.check_answers(PROG, cases, lambda k, a: True)


class RepeatedValues(progtest.ProgramTestCase):
    def test_sliding_windows_answer_yes_with_windows_inside_the_array(self):
        # Ties are broken by the window order; the swaps need not sort.
        rng = random.Random(80)
        cases = [(k, [rng.randint(1, 3) for _ in range(rng.randint(n0, 12))])
                 for k, n0 in ((3, 5), (4, 7)) for _ in range(100)]
        r = self.run_ok(PROG, test_input(cases))
        for (k, a), ops in zip(cases, read_answers(r.out, len(cases))):
            self.assertIsNotNone(ops, f"k={k} {a}")
            for l, rr in ops:
                self.assertTrue(1 <= l and rr == l + k - 1 and rr <= len(a), (k, a, l, rr))


class OutsideItsWindowLengths(progtest.ProgramTestCase):
    def test_refuses_windows_it_has_no_table_for(self):
        for stdin in [
            test_input([(5, [5, 4, 3, 2, 1])]),
            test_input([(5, [1, 2, 3, 4, 5])]),
            test_input([(7, list(range(20, 0, -1)))]),
            test_input([(0, [2, 1])]),
            test_input([(-4, [1, 2, 3, 4, 5, 6, 7, 8])]),
            "1\n-2 3\n",
            "2\n2 2 2 1\n3 3 1 2\n",
            "1\n3 3 1 y 2\n",
        ]:
            with self.subTest(stdin=stdin):
                self.expect_rejected(PROG, stdin)

    def test_earlier_answers_stand_before_a_refusal(self):
        r = progtest.run(PROG, "2\n2 2 2 1\n6 6 1 2 3 4 5 6\n")
        self.assertEqual(r.rc, 1)
        self.assertEqual(r.out, "YES\n1\n1 2\n")
        self.assertEqual(len(r.err.splitlines()), 1)


if __name__ == "__main__":
    progtest.main()
