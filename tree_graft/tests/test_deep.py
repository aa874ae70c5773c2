"""Inputs too large for the sanitizer build: a path of 10^7 vertices, and
stars too large for graft-sampled's one second."""

import random

import progtest
from graft_model import candidate_values
from progtest import ProgramTestCase


class DeepPath(ProgramTestCase):
    def test_path_of_ten_million_vertices(self):
        # Vertex i is the parent of vertex i + 1: a path 1 - 2 - ... - n with
        # values 1, so path values alternate 1, 0, 1, ... and the leaf (n
        # even) has 0; the path's leaf XOR sum is 0. The second tree is one
        # vertex of value 6. Hanging it under a path vertex of path value 1
        # gives 7, under one of 0 (the leaf included) 6; hanging the path
        # under it gives 6 - 6 + (6 ^ 0) = 6.
        n = 10**7
        stdin = "".join(["1\n%d\n" % n, "1 " * n, "\n1 ",
                         " ".join(map(str, range(1, n))), "\n1\n6\n1\n"])
        self.expect_output("graft-exact", stdin, "7\n", timeout=600)
        r = self.run_ok("graft-sampled", stdin, timeout=600)
        self.assertIn(r.out, ("0\n", "6\n", "7\n"))


class SampledBudget(ProgramTestCase):
    def test_stars_beyond_the_budget(self):
        # Two stars of 200000 vertices: a full pass would take about 8 * 10^10
        # XORs per test, far beyond the one second of each test. Values from
        # 0 to 7 keep the candidate values few enough to list.
        rng = random.Random(5)
        n = 200000

        def star():
            return [rng.randrange(8) for _ in range(n)], [1] * n

        tests = [(star(), star()), (star(), star())]
        stdin = "2\n" + "".join("%d\n%s\n%s\n" % (n, " ".join(map(str, values)),
                                                   " ".join(map(str, parents)))
                                for pair in tests for values, parents in pair)
        candidates = [candidate_values(a, b) for a, b in tests]
        self.expect_output("graft-exact", stdin, "".join("%d\n" % max(c) for c in candidates),
                           timeout=120)
        r = self.run_ok("graft-sampled", stdin, timeout=120)
        answers = [int(x) for x in r.out.split("\n")[:-1]]
        self.assertEqual(r.out, "".join("%d\n" % v for v in answers))
        self.assertEqual(len(answers), 2)
        for value, c in zip(answers, candidates):
            self.assertTrue(value == 0 or value in c, value)
            self.assertLessEqual(value, max(c))


if __name__ == "__main__":
    progtest.main()
