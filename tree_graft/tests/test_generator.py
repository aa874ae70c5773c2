"""The generated file: reproducible, in the announced layout, made of paths."""

import progtest
from progtest import ProgramTestCase

N = 30000


def path_depths(parents):
    """Depth of every vertex (1-based list) of a parent line that must be a path."""
    n = len(parents)
    roots = [i for i in range(1, n + 1) if parents[i - 1] == i]
    assert len(roots) == 1, "exactly one root"
    child = {}
    for v in range(1, n + 1):
        p = parents[v - 1]
        if p != v:
            assert p not in child, "a vertex with two children"
            child[p] = v
    depth = {roots[0]: 0}
    v = roots[0]
    while v in child:
        depth[child[v]] = depth[v] + 1
        v = child[v]
    assert len(depth) == n, "every vertex reaches the root"
    return depth


class Generator(ProgramTestCase):
    def generate(self, *args):
        r = self.run_ok("graft-casewriter", "", args=args)
        self.assertEqual(r.err, "")
        return r.out

    def test_same_arguments_same_file(self):
        self.assertEqual(self.generate("17", "x"), self.generate("17", "x"))
        a, b = self.generate("17").splitlines(), self.generate("18").splitlines()
        differing = [i + 1 for i in range(19) if a[i] != b[i]]
        self.assertTrue(differing)
        self.assertTrue(set(differing) <= {4, 7, 10, 13, 16, 19}, differing)
        self.assertNotEqual(self.generate("1", "2"), self.generate("12"))

    def test_layout_paths_and_answers(self):
        for seed in ("1", "2026", "seed with blanks"):
            with self.subTest(seed=seed):
                text = self.generate(seed)
                self.assertTrue(text.endswith("\n"))
                lines = text.split("\n")[:-1]
                self.assertEqual(len(lines), 19)
                self.assertEqual(lines[0], "3")
                expected = []
                for t in range(3):
                    block = lines[1 + 6 * t: 7 + 6 * t]
                    self.assertEqual(block[0], str(N))
                    self.assertEqual(block[3], str(N))
                    self.assertEqual(block[1], " ".join(["1"] * N))
                    self.assertEqual(block[4], " ".join(["1"] * (N - 1) + ["1000000000"]))
                    path_depths([int(x) for x in block[2].split(" ")])
                    depth = path_depths([int(x) for x in block[5].split(" ")])[N]
                    expected.append(2 * 10**9 + 2 if depth <= N - 3 else
                                    2 * 10**9 + 1 if depth == N - 2 else 10**9 + 2)
                self.expect_output("graft-exact", text, "".join("%d\n" % v for v in expected))


if __name__ == "__main__":
    progtest.main()
