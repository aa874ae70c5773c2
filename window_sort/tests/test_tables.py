"""window-tables: worked examples, table sizes, every order of up to 7
elements, random permutations, and the inputs beyond its tables."""

import progtest
from window_model import SORTABLE_COUNT, AnswerChecks, ExampleChecks, read_answers, test_input

PROG = "window-tables"

# (k, array, exact answer)
EXAMPLES = [
    (3, [3, 2, 1], "YES\n1\n1 3\n"),
    (3, [2, 1, 3], "NO\n"),
    (2, [2, 1, 4, 3], "YES\n2\n1 2\n3 4\n"),
    (1, [1], "YES\n0\n"),
    (1, [1, 2, 3, 4, 5], "YES\n0\n"),
    (3, [1, 2], "YES\n0\n"),
    (3, [2, 1], "NO\n"),
    (5, [1, 2], "YES\n0\n"),
    (5, [2, 1], "NO\n"),
    (3, [1, 2, 3, 4, 5], "YES\n0\n"),
    (3, [5, 4, 3, 2, 1], "YES\n6\n1 3\n2 4\n3 5\n1 3\n2 4\n1 3\n"),
    (2, [6, 5, 4, 3, 2, 1],
     "YES\n15\n5 6\n4 5\n3 4\n1 2\n2 3\n1 2\n5 6\n4 5\n3 4\n2 3\n5 6\n4 5\n3 4\n5 6\n4 5\n"),
    (3, [2, 3, 4, 5, 6, 7, 8, 1],
     "YES\n9\n6 8\n5 7\n4 6\n1 3\n2 4\n3 5\n2 4\n1 3\n2 4\n"),
    # Mended: k = 1 with an unsorted array, and the empty array.
    (1, [2, 1], "NO\n"),
    (1, [1, 3, 2, 4, 5, 6, 7, 8, 9], "NO\n"),
    (4, [], "YES\n0\n"),
]


class WorkedExamples(ExampleChecks):
    def test_each_alone(self):
        self.check_each_alone(PROG, EXAMPLES)

    def test_all_in_one_run(self):
        self.check_all_in_one_run(PROG, EXAMPLES)

    def test_reversed_with_k2_takes_one_operation_per_inverted_pair(self):
        n = 40
        r = self.run_ok(PROG, test_input([(2, list(range(n, 0, -1)))]))
        self.assertEqual(len(read_answers(r.out, 1)[0]), n * (n - 1) // 2)


class TableSizes(progtest.ProgramTestCase):
    def test_each_table_holds_the_sortable_orders(self):
        r = self.run_ok("window-tables-sizes", "")
        sizes = {}
        for line in r.out.splitlines():
            n, k, size = map(int, line.split())
            sizes[n, k] = size
        self.assertEqual(sizes, {(n, k): SORTABLE_COUNT[n][k - 1]
                                 for n in range(1, 8) for k in range(1, 8)})


class AgainstDefinition(AnswerChecks):
    def test_every_order_up_to_7_with_every_k_up_to_7(self):
        self.check_every_order_up_to_7(PROG)

    def test_random_permutations(self):
        self.check_random_permutations(PROG, seed=5101)

    def test_long_answers(self):
        self.check_long_answers(PROG, "9 5 1 2 3 4 5 6 7 8 9\n")

    def test_larger_arrays_sort(self):
        self.check_larger_arrays_sort(PROG, seed=77, sizes=(50, 101, 200), with_reversed=True)


class BeyondTheTables(progtest.ProgramTestCase):
    def test_answers_where_no_window_fits_or_nothing_moves(self):
        for k, a, want in [
            (9, [1, 2, 3, 4, 5, 6, 7, 8], "YES\n0\n"),
            (9, [1, 2, 3, 4, 5, 6, 8, 7], "NO\n"),
            (2000000000, [3, 1, 2], "NO\n"),
            (2147483647, [1, 2, 3], "YES\n0\n"),
            (1, [5, 5, 9], "YES\n0\n"),      # k = 1, values not 1..n
            (1, [9, -4], "NO\n"),
            (12, [7, 7, 100], "YES\n0\n"),  # k > n, values not 1..n
            (0, [], "YES\n0\n"),
            # Within the tables an array that is not an order of 1..n is absent.
            (3, [1, 1, 3], "NO\n"),
            (3, [0, -2147483648], "NO\n"),
        ]:
            with self.subTest(k=k, a=a):
                self.expect_output(PROG, test_input([(k, a)]), want)

    def test_refuses_what_the_tables_cannot_answer(self):
        for stdin in [
            test_input([(6, [9, 8, 7, 6, 5, 4, 3, 2, 1])]),   # short, n above 7
            test_input([(8, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])]),
            test_input([(5, [2, 1, 3, 4, 5, 6, 7, 8, 9])]),   # long, k = 5
            test_input([(7, list(range(1, 14)))]),
            test_input([(2, [1, 2, 2, 4, 5])]),               # long, not 1..n
            test_input([(2, [0, 1, 2, 3, 4])]),
            test_input([(3, [1, 2, 3, 4, 6])]),
            test_input([(4, [-2147483648] * 7)]),
            test_input([(0, [1, 2])]),                        # k below 1
            test_input([(-3, [2, 1])]),
            "1\n-1 2\n",                                      # negative length
            "-1\n",                                           # negative count
            "1\n3 3 3 2\n",                                   # input ends early
            "1\n3 3 3 x 1\n",
            "1\n3 3 3 99999999999 1\n",
        ]:
            with self.subTest(stdin=stdin):
                self.expect_rejected(PROG, stdin)

    def test_earlier_answers_stand_before_a_refusal(self):
        r = progtest.run(PROG, "3\n3 3 3 2 1\n9 5 1 2 3 4 5 6 7 8 9\n1 1 1\n")
        self.assertEqual(r.rc, 1)
        self.assertEqual(r.out, "YES\n1\n1 3\n")
        self.assertEqual(len(r.err.splitlines()), 1)


if __name__ == "__main__":
    progtest.main()
