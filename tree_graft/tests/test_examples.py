"""Worked examples and input handling of both tree graft solutions."""

import progtest
from graft_model import best_graft, test_text
from progtest import ProgramTestCase, run

SOLVERS = ("graft-exact", "graft-sampled")

# (description, input, expected answer lines)
CASES = [
    ("two one-vertex trees", "1\n1\n5\n1\n1\n3\n1\n", "6\n"),
    ("leaf of the second tree loses its own path value", "1\n1\n4\n1\n2\n1 2\n1 1\n", "8\n"),
    ("no tests", "0\n", ""),
    ("negative test count", "-3\n", ""),
    ("children listed after their parents or before", "2\n3\n1 2 4\n1 1 1\n1\n8\n1\n3\n1 2 4\n2 2 2\n1\n8\n1\n",
     "%d\n%d\n" % (best_graft(([1, 2, 4], [1, 1, 1]), ([8], [1])),
                   best_graft(([1, 2, 4], [2, 2, 2]), ([8], [1])))),
    # Two self-parented vertices: the later one is the root; vertex 1 is never
    # reached, keeps path value 0 and counts as a non-leaf candidate: each
    # candidate gives 3 (for vertex 1: leaf sum 1 plus 0 xor 2).
    ("two self-parented vertices", "1\n2\n7 1\n1 2\n1\n2\n1\n", "3\n"),
]


class Examples(ProgramTestCase):
    def test_worked_examples(self):
        for prog in SOLVERS:
            for desc, stdin, expected in CASES:
                with self.subTest(prog=prog, case=desc):
                    r = self.expect_output(prog, stdin, expected)
                    self.assertEqual(r.err, "")

    def test_negative_values_answer_the_defined_value(self):
        tests = [
            (([-5], [1]), ([3], [1])),
            (([-5], [1]), ([-3], [1])),
            (([-2147483648, 7], [1, 1]), ([-1, -1, 5], [1, 1, 2])),
            (([-1000000000] * 3, [1, 1, 1]), ([-999999999, -7], [1, 1])),
        ]
        expected = [best_graft(a, b) for a, b in tests]
        self.assertTrue(any(v < -1 for v in expected))
        self.expect_output("graft-exact", test_text(tests), "".join("%d\n" % v for v in expected))
        # The sampled solution starts from 0, so all-negative tests write 0.
        self.expect_output("graft-sampled", test_text(tests),
                           "".join("%d\n" % max(0, v) for v in expected))

    def test_sampled_candidate_order(self):
        for nm, order in (("1 1", "(0, 1) (0, 0) "),
                          ("2 2", "(1, 0) (0, 1) (1, 1) (0, 0) "),
                          ("3 2", "(1, 1) (0, 0) (0, 1) (1, 0) (2, 0) ")):
            with self.subTest(nm=nm):
                self.expect_output("graft-shuffle-order", nm, order + "\n")


class OutsideTheFormat(ProgramTestCase):
    BAD = [
        ("first tree empty", "1\n0\n1\n1\n1\n"),
        ("second tree empty", "1\n1\n5\n1\n0\n"),
        ("negative count", "1\n-4\n"),
        ("parent above n", "1\n2\n1 1\n1 3\n1\n1\n1\n"),
        ("parent zero", "1\n2\n1 1\n0 1\n1\n1\n1\n"),
        ("no root: parents form a cycle", "1\n2\n1 1\n2 1\n1\n1\n1\n"),
        ("values cut short", "1\n3\n1 2\n"),
        ("parents cut short", "1\n3\n1 2 3\n1 1\n"),
        ("second test missing", "2\n1\n5\n1\n1\n3\n1\n"),
        ("huge count, no data", "1\n2000000000\n1 2 3\n"),
        ("not a number", "1\n2\n1 x\n1 1\n1\n1\n1\n"),
    ]

    def test_rejected_with_one_line(self):
        for prog in SOLVERS:
            for desc, stdin in self.BAD:
                with self.subTest(prog=prog, case=desc):
                    r = self.expect_rejected(prog, stdin, timeout=30)
                    self.assertIn("invalid input", r.err)

    def test_answers_before_the_fault_are_kept(self):
        r = run("graft-exact", "2\n1\n5\n1\n1\n3\n1\n1\n0\n")
        self.assertEqual(r.out, "6\n")
        self.assertEqual(r.rc, 1)


if __name__ == "__main__":
    progtest.main()
