"""xor-levelling: n - 1 range-XOR operations that make an array level."""

import random

import progtest
from progtest import ProgramTestCase, tokens


def input_of(arrays):
    parts = [len(arrays)]
    for a in arrays:
        parts += [len(a), a]
    return tokens(*parts)


class Examples(ProgramTestCase):
    CASES = [
        ("n = 1", [42], "0\n"),
        ("n = 2", [5, 9], "1\n2 2 12\n"),
        ("n = 3", [1, 2, 4], "2\n2 3 3\n1 2 6\n"),
        ("four values", [1, 2, 3, 4], "3\n2 4 3\n3 4 1\n1 3 7\n"),
        ("five values", [1, 2, 3, 4, 5], "4\n2 5 3\n3 5 1\n1 3 7\n1 4 1\n"),
        ("already level", [7, 7, 7, 7], "3\n2 4 0\n3 4 0\n1 3 0\n"),
        ("negative values", [-1, 0], "1\n2 2 -1\n"),
    ]

    def test_examples(self):
        for name, array, out in self.CASES:
            with self.subTest(name):
                r = self.expect_output("xor-levelling", input_of([array]), out)
                self.assertEqual(r.err, "")

    def test_tests_in_one_file(self):
        arrays = [a for _, a, _ in self.CASES]
        self.expect_output("xor-levelling", input_of(arrays),
                           "".join(out for _, _, out in self.CASES))

    def test_zero_tests(self):
        self.expect_output("xor-levelling", "0\n", "")


class RandomArrays(ProgramTestCase):
    def check_ops(self, array, lines):
        """Consumes one operation list from `lines`; checks it from the
        problem's definition."""
        n = len(array)
        count = int(next(lines))
        self.assertEqual(count, n - 1)
        a = list(array)
        for _ in range(count):
            l, r, x = (int(v) for v in next(lines).split(" "))
            self.assertTrue(1 <= l <= r <= n, (l, r, n))
            self.assertGreaterEqual(r - l + 1, (n + 1) // 2)
            self.assertTrue(-2**31 <= x < 2**31)
            for p in range(l - 1, r):
                a[p] ^= x
        self.assertEqual(len(set(a)), 1, array)

    def test_every_length_up_to_40(self):
        # Operations of every length from 1 to 40 cells: the self-check
        # applies them in blocks of cells and then cell by cell.
        rnd = random.Random(10102)
        arrays = [[rnd.randint(-2**31, 2**31 - 1) for _ in range(n)] for n in range(1, 41)]
        r = self.run_ok("xor-levelling", input_of(arrays))
        lines = iter(r.out[:-1].split("\n"))
        for array in arrays:
            self.check_ops(array, lines)
        self.assertIsNone(next(lines, None))

    def test_operations_level_the_array(self):
        rnd = random.Random(10101)
        arrays = []
        for _ in range(200):
            n = rnd.choice([1, 2, 3, rnd.randint(1, 40), rnd.randint(1, 300)])
            lo, hi = rnd.choice([(0, 3), (-2**31, 2**31 - 1), (0, 2**31 - 1)])
            arrays.append([rnd.randint(lo, hi) for _ in range(n)])
        r = self.run_ok("xor-levelling", input_of(arrays))
        self.assertEqual(r.err, "")
        self.assertTrue(r.out.endswith("\n"))
        lines = iter(r.out[:-1].split("\n"))
        for array in arrays:
            self.check_ops(array, lines)
        self.assertIsNone(next(lines, None))


class InputOutsideTheFormat(ProgramTestCase):
    def test_rejected(self):
        cases = [
            ("n = 0", "1\n0\n"),
            ("negative n", "1\n-4\n1 2 3 4\n"),
            ("input ends inside the values", "1\n4\n1 2 3\n"),
            ("input ends before a test", "2\n1\n5\n"),
            ("huge n with few values", "1\n2000000000\n1 2 3\n"),
            ("negative test count", "-1\n1\n5\n"),
            ("not a number", "1\n2\n1 x\n"),
        ]
        for name, stdin in cases:
            with self.subTest(name):
                self.expect_rejected("xor-levelling", stdin, timeout=20)


if __name__ == "__main__":
    progtest.main()
