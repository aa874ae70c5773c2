"""Large trees of every shape: a path (one level per vertex), a star (every
vertex a child of the root) and a random tree, each with a small partner."""

import random

import progtest
from graft_model import candidate_values, random_parents, test_text
from progtest import ProgramTestCase

N = 100000


def random_tree(rng, n, shape, top):
    return [rng.randrange(top) for _ in range(n)], random_parents(rng, n, shape)


class LargeShapes(ProgramTestCase):
    def check(self, tests):
        """graft-exact gives the best candidate value of each test;
        graft-sampled, whose one second may run out before it has tried
        every candidate, one of the candidate values or 0, never above the
        best."""
        candidates = [candidate_values(a, b) for a, b in tests]
        stdin = test_text(tests)
        self.expect_output("graft-exact", stdin, "".join("%d\n" % max(c) for c in candidates),
                           timeout=300)
        r = self.run_ok("graft-sampled", stdin, timeout=300)
        answers = r.out.split("\n")
        self.assertEqual(answers[-1], "")
        self.assertEqual(len(answers) - 1, len(tests))
        for answer, c in zip(answers, candidates):
            value = int(answer)
            self.assertEqual(answer, str(value))
            self.assertTrue(value == 0 or value in c, value)
            self.assertLessEqual(value, max(c))

    def test_each_shape_hosting_and_hung(self):
        rng = random.Random(14)
        for shape in ("path", "star", "random"):
            with self.subTest(shape=shape):
                big = random_tree(rng, N, shape, 2**31)
                small = random_tree(rng, rng.randint(1, 30), "random", 2**31)
                self.check([(big, small), (small, big)])

    def test_values_of_every_sign(self):
        rng = random.Random(15)
        tests = []
        for shape in ("path", "star", "random"):
            big = [rng.randrange(-2**31, 2**31) for _ in range(N)], random_parents(rng, N, shape)
            tests.append((big, random_tree(rng, rng.randint(1, 30), "star", 2**31)))
        self.check(tests)


if __name__ == "__main__":
    progtest.main()
