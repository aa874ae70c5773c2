"""Worked examples and input handling of cycle-network and
cycle-network-heavy, which print the same answers."""

import progtest
from cycle_model import INF, best_network, test_text
from progtest import ProgramTestCase, run

TRIANGLE = [(1, 2, 1), (2, 3, 2), (3, 1, 3)]

# (description, n, edges, answer)
CASES = [
    ("triangle, cheapest edge free", 3, TRIANGLE, 5),
    ("triangle and a pendant edge", 4, TRIANGLE + [(3, 4, 5)], 10),
    ("triangle and a separate edge: no connectivity test", 5, TRIANGLE + [(4, 5, 7)], 12),
    ("four-vertex cycle beats both triangles", 4,
     [(1, 2, 1), (2, 3, 1), (3, 1, 10), (3, 4, 1), (4, 1, 1)], 3),
    ("equal weights: edges as heavy as the free one are allowed", 3,
     [(1, 2, 4), (2, 3, 4), (3, 1, 4)], 8),
    ("edge outside the cycle lighter than every cycle edge", 4,
     [(1, 2, 5), (2, 3, 5), (3, 1, 5), (3, 4, 3)], 13),
    ("a path is no cycle", 3, [(1, 2, 1), (2, 3, 2)], INF),
    ("two parallel edges are no cycle", 2, [(1, 2, 1), (2, 1, 2)], INF),
    ("no edges", 4, [], INF),
    ("self-loops and parallel edges only", 3, [(1, 1, 1), (2, 2, -5), (1, 2, 3), (2, 1, 3)], INF),
    ("no vertices", 0, [], INF),
    ("self-loop on the cycle is never used", 3, TRIANGLE + [(2, 2, -100)], 5),
    ("self-loop off the cycle is never used", 4, TRIANGLE + [(3, 4, 5), (4, 4, -100)], 10),
    ("heavier parallel copy changes nothing", 3, TRIANGLE + [(3, 2, 2), (1, 3, 9)], 5),
    ("lighter parallel copy is used", 3, TRIANGLE + [(1, 3, 2)], 4),
    ("negative weights", 4, [(1, 2, -3), (2, 3, -4), (3, 1, -5), (3, 4, -1)], -8),
    ("32-bit limits summed in 64 bits", 4,
     [(1, 2, 2147483647), (2, 3, 2147483647), (3, 1, 2147483647), (3, 4, -2147483648)],
     2 * 2147483647 - 2147483648),
]


class ExampleChecks:
    PROG = None

    def test_worked_examples_one_per_file(self):
        for desc, n, edges, answer in CASES:
            with self.subTest(case=desc):
                self.assertEqual(best_network(n, edges), answer)  # the model agrees
                r = self.expect_output(self.PROG, test_text([(n, edges)]), "%d\n" % answer)
                self.assertEqual(r.err, "")

    def test_all_examples_in_one_file(self):
        # Tests share the global lists: each answer must come from its own test.
        tests = [(n, edges) for _, n, edges, _ in CASES]
        tests += list(reversed(tests))
        answers = [a for *_, a in CASES]
        answers += list(reversed(answers))
        self.expect_output(self.PROG, test_text(tests), "".join("%d\n" % a for a in answers))

    def test_test_count(self):
        for stdin, out in (("0\n", ""), ("-2\n3 3 1 2 1 2 3 2 3 1 3\n", ""),
                           ("1\n3 3\n1 2 1 2 3 2 3 1 3\n4 0\n", "5\n"),
                           # A negative edge count reads no edges.
                           ("2\n3 -1\n3 3\n1 2 1 2 3 2 3 1 3\n", "%d\n5\n" % INF),
                           ("", None)):
            with self.subTest(stdin=stdin):
                if out is None:
                    # The count holds 1 before it is read: an empty file is
                    # one test, whose counts are missing.
                    self.expect_rejected(self.PROG, stdin)
                else:
                    self.expect_output(self.PROG, stdin, out)


class OutsideTheFormatChecks:
    """Input that must stop the program with one error line; FAULTY_TEST, as
    the second test after a triangle, must leave the triangle's answer."""

    PROG = None
    FAULTY_TEST = "17 0\n"
    BAD = [

        ("seventeen vertices", "1\n17 0\n"),
        ("many vertices", "1\n2000000000 0\n"),
        ("negative vertex count", "1\n-1 0\n"),
        ("endpoint zero", "1\n3 3\n1 2 1\n2 0 1\n3 1 1\n"),
        ("endpoint above n", "1\n3 3\n1 2 1\n2 4 1\n3 1 1\n"),
        ("endpoint 17 with n = 16", "1\n16 1\n1 17 1\n"),
        ("edge with no vertices", "1\n0 1\n1 1 1\n"),
        ("edges cut short", "1\n3 3\n1 2 1\n2 3 2\n3 1\n"),
        ("huge edge count, no data", "1\n3 2000000000\n1 2 1\n"),
        ("counts missing", "1\n3\n"),
        ("second test missing", "2\n3 3\n1 2 1\n2 3 2\n3 1 3\n"),
        ("not a number", "1\n3 1\n1 x 1\n"),
    ]

    def test_rejected_with_one_line(self):
        for desc, stdin in self.BAD:
            with self.subTest(case=desc):
                r = self.expect_rejected(self.PROG, stdin, timeout=30)
                self.assertTrue(r.err.startswith(self.PROG + ": invalid input: "), r.err)
                self.assertEqual(r.rc, 1)

    def test_answers_before_the_fault_are_kept(self):
        r = run(self.PROG, "2\n3 3\n1 2 1\n2 3 2\n3 1 3\n" + self.FAULTY_TEST)
        self.assertEqual((r.rc, r.out), (1, "5\n"))


class Reference(ExampleChecks, ProgramTestCase):
    PROG = "cycle-network"


class Heavy(ExampleChecks, ProgramTestCase):
    PROG = "cycle-network-heavy"


class ReferenceOutsideTheFormat(OutsideTheFormatChecks, ProgramTestCase):
    PROG = "cycle-network"
    BAD = OutsideTheFormatChecks.BAD + [
        ("weight beyond 32 bits", "1\n3 1\n1 2 2147483648\n"),
        ("vertex count beyond 32 bits", "1\n4294967299 0\n"),
    ]


class HeavyOutsideTheFormat(OutsideTheFormatChecks, ProgramTestCase):
    PROG = "cycle-network-heavy"
    BAD = OutsideTheFormatChecks.BAD + [
        ("weight beyond 64 bits", "1\n3 1\n1 2 9223372036854775808\n"),
        ("vertex count beyond 64 bits", "1\n18446744073709551619 0\n"),
    ]


if __name__ == "__main__":
    progtest.main()
