"""Both solutions against a brute force that builds every grafted tree."""

import random

import progtest
from graft_model import best_graft, random_parents, test_text
from progtest import ProgramTestCase

SHAPES = ("path", "star", "random")


def random_values(rng, n, kind):
    if kind == "small":
        return [rng.randrange(0, 8) for _ in range(n)]
    if kind == "repeated":
        v = rng.randrange(0, 2**31)
        return [v] * n
    if kind == "high":
        return [2**31 - 1 - rng.randrange(0, 4) for _ in range(n)]
    if kind == "negative":
        return [rng.randrange(-2**31, 2**31) for _ in range(n)]
    return [rng.randrange(0, 2**31) for _ in range(n)]


def random_file(rng, tests, max_n, kinds):
    out = []
    for _ in range(tests):
        pair = []
        for _ in range(2):
            n = rng.randint(1, max_n)
            kind = rng.choice(kinds)
            pair.append((random_values(rng, n, kind), random_parents(rng, n, rng.choice(SHAPES))))
        out.append(tuple(pair))
    return out


class CrossCheck(ProgramTestCase):
    def check_files(self, seed, files, tests, max_n, kinds, clamp_sampled):
        rng = random.Random(seed)
        for f in range(files):
            tests_ = random_file(rng, tests, max_n, kinds)
            expected = [best_graft(a, b) for a, b in tests_]
            stdin = test_text(tests_)
            with self.subTest(file=f):
                self.expect_output("graft-exact", stdin, "".join("%d\n" % v for v in expected))
                sampled = [max(0, v) if clamp_sampled else v for v in expected]
                self.expect_output("graft-sampled", stdin, "".join("%d\n" % v for v in sampled))

    def test_non_negative_values(self):
        self.check_files(1, 25, 6, 9, ("small", "repeated", "high", "any"), False)

    def test_negative_values(self):
        self.check_files(2, 15, 6, 9, ("negative", "small", "repeated"), True)

    def test_larger_trees(self):
        self.check_files(3, 4, 3, 60, ("small", "any", "high", "negative"), True)


if __name__ == "__main__":
    progtest.main()
