"""cycle-network against the brute force of cycle_model on random files.

Every file holds several tests, since the program keeps its lists across
tests. Seeds are fixed so that a failure reproduces.
"""

import random

import progtest
from cycle_model import best_network, test_text
from progtest import ProgramTestCase

PROG = "cycle-network"
LIMITS = [-2**31, -2**31 + 1, -1, 0, 1, 2**31 - 2, 2**31 - 1]


def random_edges(rng, n, m, weight, loops=True):
    edges = []
    for _ in range(m):
        u = rng.randint(1, n)
        v = rng.randint(1, n) if loops else rng.choice([x for x in range(1, n + 1) if x != u])
        edges.append((u, v, weight()))
    return edges


def with_parallels(rng, edges, weight):
    """Adds copies of some edges, reversed or not, with fresh weights."""
    out = list(edges)
    for u, v, _ in rng.sample(edges, min(len(edges), rng.randint(1, 3))):
        out.append((v, u, weight()) if rng.random() < 0.5 else (u, v, weight()))
    rng.shuffle(out)
    return out


def sparse_connected(rng, n, extra, weight):
    """A random spanning tree on n vertices plus `extra` random edges."""
    order = list(range(1, n + 1))
    rng.shuffle(order)
    edges = [(order[i], order[rng.randrange(i)], weight()) for i in range(1, n)]
    edges += random_edges(rng, n, extra, weight, loops=False)
    rng.shuffle(edges)
    return edges


def small_test(rng):
    n = rng.choice([0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7])
    weight = rng.choice([lambda: rng.randint(1, 4), lambda: rng.randint(-5, 5),
                         lambda: rng.randint(-10**9, 10**9)])
    m = rng.randint(0, 3 * n + 2) if rng.random() < 0.2 else rng.randint(n, 3 * n + 2)
    edges = random_edges(rng, n, m, weight) if n else []
    if edges and rng.random() < 0.5:
        edges = with_parallels(rng, edges, weight)
    return n, edges


def disconnected_test(rng):
    # Two or three groups of vertices with no edge between them.
    sizes = [rng.randint(1, 5) for _ in range(rng.randint(2, 3))]
    n = sum(sizes)
    labels = list(range(1, n + 1))
    rng.shuffle(labels)
    edges, first = [], 0
    for size in sizes:
        group = labels[first:first + size]
        first += size
        for _ in range(rng.randint(0, 3 * size)):
            edges.append((rng.choice(group), rng.choice(group), rng.randint(-3, 6)))
    rng.shuffle(edges)
    return n, edges


def limits_test(rng):
    n = rng.randint(3, 6)
    return n, random_edges(rng, n, rng.randint(3, 3 * n), lambda: rng.choice(LIMITS))


def tiny_test(rng):
    # Fewer than three vertices: parallel edges and self-loops only.
    n = rng.randint(1, 2)
    return n, random_edges(rng, n, rng.randint(0, 5), lambda: rng.randint(-9, 9))


def sixteen_test(rng):
    weight = rng.choice([lambda: rng.randint(1, 3), lambda: rng.randint(-10**6, 10**6),
                         lambda: rng.choice(LIMITS)])
    edges = sparse_connected(rng, 16, rng.randint(1, 5), weight)
    if rng.random() < 0.5:
        edges = with_parallels(rng, edges, weight)
    if rng.random() < 0.5:
        edges.append((rng.randint(1, 16),) * 2 + (weight(),))
    if rng.random() < 0.3:
        # Cut the graph in two: drop every edge touching vertex 16 and
        # some edges more.
        edges = [e for e in edges if 16 not in e[:2] and rng.random() < 0.9]
    return 16, edges


class CrossCheck(ProgramTestCase):
    def check_files(self, make_test, seed, files, tests_per_file):
        rng = random.Random(seed)
        for f in range(files):
            tests = [make_test(rng) for _ in range(tests_per_file)]
            expected = "".join("%d\n" % best_network(n, e) for n, e in tests)
            with self.subTest(file=f):
                self.expect_output(PROG, test_text(tests), expected, timeout=120)

    def test_small_graphs_with_parallel_edges_and_self_loops(self):
        self.check_files(small_test, 1, files=8, tests_per_file=40)

    def test_disconnected_graphs(self):
        self.check_files(disconnected_test, 2, files=4, tests_per_file=20)

    def test_weights_at_the_32_bit_limits(self):
        self.check_files(limits_test, 3, files=4, tests_per_file=15)

    def test_fewer_than_three_vertices(self):
        self.check_files(tiny_test, 4, files=2, tests_per_file=20)

    def test_sixteen_vertices(self):
        self.check_files(sixteen_test, 5, files=3, tests_per_file=5)

    def test_mixed_file(self):
        kinds = [small_test, disconnected_test, limits_test, tiny_test]
        rng = random.Random(6)
        self.check_files(lambda r: rng.choice(kinds)(r), 7, files=3, tests_per_file=20)


if __name__ == "__main__":
    progtest.main()
