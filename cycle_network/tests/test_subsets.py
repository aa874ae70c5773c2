"""cycle-subsets: worked examples with their exact output (subset lines with
their trailing blanks), the running least value carried across tests, the
self-loop at vertex 1 and the pair of parallel edges (values worked out by
hand), and random files against a model written from the definition."""

import itertools
import random

import progtest
from cycle_model import test_text
from progtest import ProgramTestCase
from test_examples import OutsideTheFormatChecks

PROG = "cycle-subsets"
START = 1000000000000000256


def connected(n, edges):
    """Whether the edges join all of the vertices 1..n."""
    parent = list(range(n + 1))

    def find(x):
        while parent[x] != x:
            x = parent[x]
        return x

    for u, v, _ in edges:
        parent[find(u)] = find(v)
    return len({find(x) for x in range(1, n + 1)}) == 1


def expected_output(tests):
    """What cycle-subsets writes for a file of tests, from the definition:
    every set of n edges (in lexicographic order of their input indices) that
    connects all n vertices has exactly one cycle, made of the edges whose
    removal leaves it connected; its value is its total weight minus the
    lightest of those. Subsets of value 12 are written out; the least value
    runs on from test to test."""
    ans = START
    out = []
    for n, edges in tests:
        for subset in itertools.combinations(edges, n):
            if not connected(n, subset):
                continue
            cycle = [e for i, e in enumerate(subset)
                     if connected(n, subset[:i] + subset[i + 1:])]
            value = sum(w for *_, w in subset) - min(w for *_, w in cycle)
            if value == 12:
                out += ["%d %d %d \n" % (u - 1, v - 1, w) for u, v, w in subset]
            ans = min(ans, value)
        out.append("%d\n" % ans)
    return "".join(out)


def lines(*groups):
    """Subset lines as the program writes them: 0-based ends, trailing blank."""
    return "".join("%d %d %d \n" % e for group in groups for e in group)


TRIANGLE = [(1, 2, 1), (2, 3, 2), (3, 1, 3)]
SQUARE = [(1, 2, 1), (2, 3, 1), (3, 1, 10), (3, 4, 1), (4, 1, 1)]

# (description, tests, exact output)
CASES = [
    ("triangle of value 12 written out", [(3, [(1, 2, 4), (2, 3, 4), (3, 1, 8)])],
     lines([(0, 1, 4), (1, 2, 4), (2, 0, 8)]) + "12\n"),
    ("triangle and a pendant edge", [(4, TRIANGLE + [(3, 4, 5)])], "10\n"),
    ("the least value runs on into the next test",
     [(3, TRIANGLE), (4, TRIANGLE + [(3, 4, 5)])], "5\n5\n"),
    ("four of five subsets of value 12", [(4, SQUARE)],
     lines([(0, 1, 1), (1, 2, 1), (2, 0, 10), (2, 3, 1)],
           [(0, 1, 1), (1, 2, 1), (2, 0, 10), (3, 0, 1)],
           [(0, 1, 1), (2, 0, 10), (2, 3, 1), (3, 0, 1)],
           [(1, 2, 1), (2, 0, 10), (2, 3, 1), (3, 0, 1)]) + "3\n"),
    ("disconnected graph: nothing evaluated", [(5, TRIANGLE + [(4, 5, 7)])], "%d\n" % START),
    ("a path: nothing evaluated", [(3, [(1, 2, 1), (2, 3, 2)])], "%d\n" % START),
    ("fewer edges than vertices", [(4, TRIANGLE)], "%d\n" % START),
    ("no edges", [(2, [])], "%d\n" % START),
    ("self-loop at vertex 2 is the cycle", [(2, [(1, 2, 5), (2, 2, 3)])], "5\n"),
    ("running value kept by a disconnected test",
     [(3, TRIANGLE), (5, TRIANGLE + [(4, 5, 7)]), (3, [(1, 2, 9), (2, 3, 9), (3, 1, 9)])],
     "5\n5\n5\n"),
    ("later test lowers the running value",
     [(3, [(1, 2, 9), (2, 3, 9), (3, 1, 9)]), (3, TRIANGLE)], "18\n5\n"),
]

# The two cases whose cycle the plain search would miss, worked out by hand:
# the value is the total weight minus the lighter parallel copy, or minus the
# self-loop's weight.
MENDED = [
    ("self-loop at vertex 1", [(2, [(1, 1, 3), (1, 2, 5)])], "5\n"),           # 8 - 3
    ("self-loop at vertex 1 listed last", [(2, [(1, 2, 5), (1, 1, 3)])], "5\n"),
    ("one vertex, one self-loop", [(1, [(1, 1, 7)])], "0\n"),                    # 7 - 7
    ("one vertex, two self-loops", [(1, [(1, 1, 7), (1, 1, -4)])], "0\n"),
    ("self-loop at vertex 1 of value 12", [(2, [(1, 1, 4), (1, 2, 12)])],
     lines([(0, 0, 4), (0, 1, 12)]) + "12\n"),                                    # 16 - 4
    ("parallel edges at vertex 1", [(2, [(1, 2, 5), (2, 1, 3)])], "5\n"),        # 8 - 3
    ("parallel edges, lighter copy first", [(2, [(1, 2, 3), (1, 2, 5)])], "5\n"),
    ("parallel edges away from vertex 1", [(3, [(1, 2, 5), (2, 3, 3), (3, 2, 4)])],
     "9\n"),                                                                     # 12 - 3
    ("parallel edges at the end of a path",
     [(5, [(4, 5, 6), (1, 2, 1), (2, 3, 1), (3, 4, 1), (5, 4, 2)])], "9\n"),     # 11 - 2
    ("parallel edges of value 12", [(2, [(1, 2, 12), (2, 1, 7)])],
     lines([(0, 1, 12), (1, 0, 7)]) + "12\n"),                                    # 19 - 7
    # Least: edges 1, 2 and the self-loop, 5 - 2. Parallel pair 2, 5 with
    # edge 1: 7 - 2; the triangle: 6 - 1.
    ("both kinds beside a triangle", [(3, TRIANGLE + [(1, 1, 2), (2, 3, 4)])], "3\n"),
]


class Examples(ProgramTestCase):
    def check(self, cases):
        for desc, tests, out in cases:
            with self.subTest(case=desc):
                self.assertEqual(expected_output(tests), out)  # the model agrees
                r = self.expect_output(PROG, test_text(tests), out)
                self.assertEqual(r.err, "")

    def test_worked_examples(self):
        self.check(CASES)

    def test_self_loop_at_vertex_1_and_parallel_edges(self):
        self.check(MENDED)

    def test_all_in_one_file(self):
        tests = [t for _, ts, _ in CASES + MENDED for t in ts]
        self.expect_output(PROG, test_text(tests), expected_output(tests))

    def test_test_count(self):
        for stdin in ("0\n", "-1\n3 3\n1 2 1\n2 3 2\n3 1 3\n", ""):
            with self.subTest(stdin=stdin):
                self.expect_output(PROG, stdin, "")


def random_test(rng):
    n = rng.randint(1, 6)
    m = rng.randint(max(0, n - 2), n + 4)
    weight = rng.choice([lambda: rng.randint(1, 6), lambda: rng.randint(-3, 8),
                         lambda: rng.randint(-2**31, 2**31 - 1)])
    edges = [(rng.randint(1, n), rng.randint(1, n), weight()) for _ in range(m)]
    if edges and rng.random() < 0.4:  # parallel copies
        for u, v, _ in rng.sample(edges, min(len(edges), 2)):
            edges.insert(rng.randint(0, len(edges)), (v, u, weight()))
    return n, edges


class AgainstTheDefinition(ProgramTestCase):
    def test_random_files(self):
        rng = random.Random(517)
        for f in range(25):
            tests = [random_test(rng) for _ in range(rng.randint(3, 10))]
            with self.subTest(file=f):
                self.expect_output(PROG, test_text(tests), expected_output(tests))

    def test_every_subset_dumped_on_a_dense_graph(self):
        # Complete graph on 5 vertices, weights mostly 3: many subsets of
        # value 12 (five edges of weight 3 minus one of them).
        rng = random.Random(8)
        edges = [(u, v, rng.choice([3, 3, 3, 2, 4])) for u in range(1, 6) for v in range(u + 1, 6)]
        out = expected_output([(5, edges)])
        self.assertGreater(out.count("\n"), 50)
        self.expect_output(PROG, test_text([(5, edges)]), out)


class OutsideTheFormat(OutsideTheFormatChecks, ProgramTestCase):
    PROG = PROG
    FAULTY_TEST = "0 0\n"
    BAD = [
        ("no vertices", "1\n0 0\n"),
        ("negative vertex count", "1\n-3 0\n"),
        ("vertex count above a million", "1\n1000001 0\n"),
        ("endpoint zero", "1\n2 2\n1 2 1\n0 1 1\n"),
        ("endpoint above n", "1\n2 2\n1 2 1\n2 3 1\n"),
        ("edges cut short", "1\n3 3\n1 2 1\n2 3 2\n3 1\n"),
        ("huge edge count, no data", "1\n3 2000000000\n1 2 1\n"),
        ("counts missing", "1\n3\n"),
        ("not a number", "1\n3 1\n1 x 1\n"),
        ("weight beyond 32 bits", "1\n2 2\n1 2 2147483648\n1 2 1\n"),
    ]


class Deep(ProgramTestCase):
    def test_ring_of_a_million_vertices(self):
        # One subset; enumeration and search each go a million calls deep.
        n = 1000000
        stdin = "1\n%d %d\n" % (n, n) + "".join("%d %d %d\n" % (i, i % n + 1, i % 7 + 1)
                                               for i in range(1, n + 1))
        total = sum(i % 7 + 1 for i in range(1, n + 1))
        self.expect_output(PROG, stdin, "%d\n" % (total - 1), timeout=300)


if __name__ == "__main__":
    progtest.main()
