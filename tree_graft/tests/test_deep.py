"""Deep recursion on the program's own large stack, started under an 8 MiB limit."""

import progtest
from progtest import ProgramTestCase


class DeepPath(ProgramTestCase):
    def test_path_of_a_million_vertices(self):
        n = 1000000
        # Vertex i+1 is the parent of vertex i+2: a path 1 - 2 - ... - n with
        # values 1, so the leaf's path value is n mod 2.
        values = " ".join(["1"] * n)
        parents = "1 " + " ".join(str(i) for i in range(1, n))
        stdin = "1\n%d\n%s\n%s\n1\n6\n1\n" % (n, values, parents)
        # Path values alternate 1, 0, 1, ...; the leaf (n even) has 0. Hanging
        # the one-vertex tree (6) under an odd vertex adds a leaf 1 ^ 6 = 7 and
        # keeps the path's leaf (0): 7 is the best graft value.
        expected = 7
        for prog in ("graft-exact", "graft-sampled"):
            with self.subTest(prog=prog):
                r = self.run_ok(prog, stdin, stack_kib=8192, timeout=120)
                self.assertEqual(r.out, "%d\n" % expected)



class SampledBudget(ProgramTestCase):
    def test_budget_stops_the_search_and_keeps_a_lower_bound(self):
        # Two stars of 200000 vertices: a full pass would take about 8 * 10^10
        # XORs per test, far beyond the one-second budget of each test.
        import random
        rng = random.Random(5)
        n = 200000
        tree = lambda: ("%d\n%s\n%s\n" % (n, " ".join(str(rng.randrange(2**31)) for _ in range(n)),
                                             " ".join(["1"] * n)))
        stdin = "2\n" + tree() + tree() + tree() + tree()
        exact = [int(x) for x in self.run_ok("graft-exact", stdin, timeout=60).out.split()]
        sampled = [int(x) for x in self.run_ok("graft-sampled", stdin, timeout=60).out.split()]
        self.assertEqual(len(sampled), 2)
        for s, e in zip(sampled, exact):
            self.assertGreater(s, 0)
            self.assertLessEqual(s, e)


if __name__ == "__main__":
    progtest.main()
