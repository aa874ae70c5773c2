"""cycle-network-heavy: the same answers as cycle-network on random files of
the reference's kinds, exact answers for weights beyond 32 bits (against the
brute force of cycle_model, which sums in Python's unbounded integers), and
the handling of least costs at and beyond 10^18 and beyond 64 bits."""

import random

import progtest
import test_crosscheck as ref
from cycle_model import INF, best_network, test_text
from progtest import ProgramTestCase, run

PROG = "cycle-network-heavy"
INT64_MIN, INT64_MAX = -2**63, 2**63 - 1


class SameAsReference(ProgramTestCase):
    def check_files(self, make_test, seed, files, tests_per_file):
        rng = random.Random(seed)
        for f in range(files):
            stdin = test_text([make_test(rng) for _ in range(tests_per_file)])
            with self.subTest(file=f):
                expected = self.run_ok("cycle-network", stdin, timeout=120).out
                self.expect_output(PROG, stdin, expected, timeout=120)

    def test_small_graphs_with_parallel_edges_and_self_loops(self):
        self.check_files(ref.small_test, 11, files=6, tests_per_file=40)

    def test_disconnected_graphs(self):
        self.check_files(ref.disconnected_test, 12, files=3, tests_per_file=20)

    def test_weights_at_the_32_bit_limits(self):
        self.check_files(ref.limits_test, 13, files=3, tests_per_file=15)

    def test_fewer_than_three_vertices(self):
        self.check_files(ref.tiny_test, 14, files=2, tests_per_file=20)

    def test_sixteen_vertices(self):
        self.check_files(ref.sixteen_test, 15, files=2, tests_per_file=3)


# Weights whose sums leave the 64-bit range on the way while the least cost
# fits: the program must sum exactly.
WIDE = [2**62, 2**62 + 1, 3 * 10**18, 4 * 10**18, -(4 * 10**18), -(2**62), 2**40, -2**40, 7, -7]


def wide_test(rng):
    n = rng.randint(3, 6)
    weight = rng.choice([lambda: rng.randint(-10**17, 10**17),
                         lambda: rng.randint(2**31, 2**33),
                         lambda: rng.choice(WIDE)])
    m = rng.randint(n, 3 * n)
    return n, ref.random_edges(rng, n, m, weight)


def printed(answer):
    """What the program writes for a least cost, or None when it must stop."""
    return "%d\n" % answer if INT64_MIN <= answer <= INT64_MAX else None


class WideWeights(ProgramTestCase):
    def test_weights_beyond_32_bits_summed_whole(self):
        # 2^33 + 2^33 + 2^32 - 2^32: only the sum of wide weights is right.
        edges = [(1, 2, 2**33), (2, 3, 2**33), (3, 1, 2**32), (3, 4, 2**32 + 5)]
        self.expect_output(PROG, test_text([(4, edges)]), "%d\n" % (2**34 + 2**32 + 5))

    def test_random_wide_weights_against_the_model(self):
        rng = random.Random(21)
        for f in range(8):
            tests = []
            while len(tests) < 12:
                n, edges = wide_test(rng)
                answer = best_network(n, edges)
                if printed(answer) is not None:  # files of answers that fit
                    tests.append((n, edges, answer))
            with self.subTest(file=f):
                self.expect_output(PROG, test_text([(n, e) for n, e, _ in tests]),
                                   "".join("%d\n" % a for *_, a in tests))


def triangle_and_path(n, weight, last=None):
    """A triangle on 1, 2, 3 and a path 3, 4, ..., n; every weight `weight`,
    the path's last edge `last` when given."""
    edges = [(1, 2, weight), (2, 3, weight), (3, 1, weight)]
    edges += [(v, v + 1, weight) for v in range(3, n)]
    if last is not None:
        edges[-1] = edges[-1][:2] + (last,)
    return edges


class LargeLeastCosts(ProgramTestCase):
    # (description, n, edges, answer) with answers that fit in 64 bits.
    # Weights of at most 2^58 in size are summed in 64 bits, larger ones in
    # 128 bits: both ways are here.
    CASES = [
        ("64-bit sums: least cost above 10^18", 8, triangle_and_path(8, 2**58), 7 * 2**58),
        ("64-bit sums: least cost below -10^18", 8, triangle_and_path(8, -2**58), -7 * 2**58),
        ("one weight above 2^58: the same in 128 bits", 8,
         triangle_and_path(8, 2**58, 2**58 + 1), 7 * 2**58 + 1),
        ("one weight below -2^58", 8, triangle_and_path(8, -2**58, -2**58 - 1), -7 * 2**58 - 1),
        ("least cost just above 10^18", 3, [(1, 2, 5 * 10**17), (2, 3, 5 * 10**17 + 1),
                                            (3, 1, 5 * 10**17)], 10**18 + 1),
        ("paths beyond 64 bits, least cost below", 3,
         [(1, 2, 4 * 10**18), (2, 3, 4 * 10**18), (3, 1, 4 * 10**18)], 8 * 10**18),
        ("least cost at the top of 64 bits", 3,
         [(1, 2, 2**62), (2, 3, 2**62 - 1), (3, 1, 2**62 - 1)], 2**63 - 1),
        ("paths and forest below -2^63, least cost above", 5,
         [(1, 2, -4 * 10**18), (2, 3, -4 * 10**18), (3, 1, -4 * 10**18),
          (3, 4, -2 * 10**18), (4, 5, 3 * 10**18)], -7 * 10**18),
        ("least cost at the bottom of 64 bits", 4,
         [(1, 2, -2**62), (2, 3, -2**62), (3, 1, 0), (1, 4, -2**62)], -2**63),
        ("no cycle with wide weights", 3, [(1, 2, 9 * 10**18), (2, 3, -9 * 10**18)], INF),
    ]

    def test_least_costs_that_fit(self):
        for desc, n, edges, answer in self.CASES:
            with self.subTest(case=desc):
                if answer != INF:
                    self.assertEqual(best_network(n, edges), answer)  # the model agrees
                self.expect_output(PROG, test_text([(n, edges)]), "%d\n" % answer)

    def test_all_in_one_file(self):
        tests = [(n, e) for _, n, e, _ in self.CASES]
        self.expect_output(PROG, test_text(tests + tests[::-1]),
                           "".join("%d\n" % a for *_, a in self.CASES + self.CASES[::-1]))

    def test_least_cost_beyond_64_bits_stops(self):
        for desc, n, edges, answer in [
            ("above 2^63 - 1", 3, [(1, 2, 5 * 10**18), (2, 3, 5 * 10**18), (3, 1, 5 * 10**18)],
             10**19),
            ("below -2^63", 3, [(1, 2, -5 * 10**18), (2, 3, -5 * 10**18), (3, 1, -5 * 10**18)],
             -10**19),
            ("one above 2^63 - 1", 3, [(1, 2, 2**62), (2, 3, 2**62), (3, 1, 2**62)], 2**63),
        ]:
            with self.subTest(case=desc):
                self.assertEqual(best_network(n, edges), answer)
                stdin = test_text([(3, [(1, 2, 1), (2, 3, 2), (3, 1, 3)]), (n, edges)])
                r = self.expect_rejected(PROG, stdin)
                self.assertEqual((r.rc, r.out), (1, "5\n"))  # the answers before it stay


if __name__ == "__main__":
    progtest.main()
