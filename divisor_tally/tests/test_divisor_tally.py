"""divisor-tally: the number of divisors above 10^15 of signed 64-bit numbers."""

import random

import progtest
from progtest import ProgramTestCase, tokens

P15 = 10**15
I64_MAX = 2**63 - 1


def large_divisors(n):
    """Divisors d > 10^15 of n, found through their cofactors n / d, plus one
    for n = 10^15 itself. Above 2 * 10^18 only cofactors below 2000 count."""
    if n <= 0:
        return 0
    top = n // (P15 + 1)  # d >= 10^15 + 1, so the cofactor is at most this
    if n > 2 * 10**18:
        top = min(top, 1999)
    return sum(1 for c in range(1, top + 1) if n % c == 0) + (n == P15)


def input_of(numbers):
    return tokens(len(numbers), numbers)


def output_of(counts):
    return "".join("%d\n" % c for c in counts)


class Examples(ProgramTestCase):
    CASES = [
        (P15, 1), (2 * P15, 1), (3 * P15, 2), (6 * P15, 5), (P15 + 1, 1),
        (P15 - 1, 0), (0, 0), (-1, 0), (-6 * P15, 0), (-2**63, 0), (1, 0),
        # 2 * 10^18 = 2^19 * 5^18: its 33 divisors 2^a * 5^b below 2000
        # (cofactor 2000 gives exactly 10^15, which does not count).
        (2 * 10**18, 33),
        # 2^63 - 1 = 7^2 * 73 * 127 * 337 * 92737 * 649657: cofactors 1, 7, 49,
        # 73, 127, 337, 511 and 889 count; 2359, 3577 and 6223 lie beyond 1999.
        (I64_MAX, 8),
    ]

    def test_examples(self):
        numbers = [n for n, _ in self.CASES]
        r = self.expect_output("divisor-tally", input_of(numbers),
                               output_of(c for _, c in self.CASES))
        self.assertEqual(r.err, "")

    def test_zero_numbers(self):
        self.expect_output("divisor-tally", "0\n", "")

    def test_is_a_32_bit_program(self):
        # Also where the tests run it through an emulator: the program under
        # test is still the 32-bit build.
        self.assertTrue(progtest.is_32_bit(progtest.program("divisor-tally")),
                        "an ELF file of class 32 expected")


class AgainstBruteForce(ProgramTestCase):
    def test_random_numbers(self):
        rnd = random.Random(11101)
        numbers = []
        for _ in range(600):
            kind = rnd.randrange(7)
            if kind == 0:
                numbers.append(rnd.randint(-2**63, 0))
            elif kind == 1:
                numbers.append(rnd.randint(0, 2 * P15))
            elif kind == 2:   # a multiple of a small cofactor near the threshold
                c = rnd.randint(1, 2000)
                numbers.append(c * (P15 + rnd.randint(-3, 3)))
            elif kind == 3:   # many small factors
                numbers.append(rnd.choice([720720, 360360, 55440, 5040]) * rnd.randint(1, 2 * 10**12))
            elif kind == 4:
                numbers.append(rnd.randint(2 * P15, 2 * 10**18))
            elif kind == 5:
                numbers.append(I64_MAX - rnd.randint(0, 10**6))
            else:
                numbers.append(rnd.randint(2 * 10**18, I64_MAX))
        numbers += [P15, 2 * P15, 6 * P15, 2 * 10**18, 0, -P15, I64_MAX, I64_MAX - 1]
        self.expect_output("divisor-tally", input_of(numbers),
                           output_of(large_divisors(n) for n in numbers))


class InputOutsideTheFormat(ProgramTestCase):
    def test_fewer_numbers_than_the_count(self):
        r = self.expect_rejected("divisor-tally", "5\n%d\n%d\n" % (P15, 3 * P15), timeout=20)
        self.assertEqual(r.out, "1\n2\n")

    def test_rejected_with_the_fault_named(self):
        # A token where a number must stand is a number as a whole, within
        # its bits, or the program stops: the answers before it stay written.
        for stdin, out, reason in [
                ("", "", "the count of numbers is missing"),
                ("-3\n1 2 3\n", "", "the count of numbers is negative"),
                ("x\n1\n", "", "the count of numbers is not a number"),
                ("2147483648\n1\n", "", "the count of numbers is beyond 32 bits"),
                ("99999999999999999999\n1\n", "", "the count of numbers is beyond 32 bits"),
                ("-99999999999999999999\n", "", "the count of numbers is beyond 32 bits"),
                ("2147483647\n1\n", "0\n", "input ended before all numbers were read"),
                ("2\n5 x\n", "0\n", "a token that must be a number is not one"),
                ("2\nabc 5\n", "", "a token that must be a number is not one"),
                ("1\n99999999999999999999\n", "", "a number is beyond 64 bits"),
                ("1\n-99999999999999999999\n", "", "a number is beyond 64 bits"),
                ("1\n9223372036854775808\n", "", "a number is beyond 64 bits")]:
            with self.subTest(stdin=stdin):
                r = self.expect_rejected("divisor-tally", stdin, timeout=20)
                self.assertEqual(r.out, out)
                self.assertEqual(r.err, "divisor-tally: invalid input: %s\n" % reason)

    def test_a_number_must_be_a_whole_token(self):
        # Also as the last token, with or without a line end after it.
        for bad in ("12x", "1e3", "0x1", "5\0", "7-"):
            for end in ("", "\n"):
                with self.subTest(token=bad, end=end):
                    r = self.expect_rejected("divisor-tally", "2\n%d\n%s%s" % (P15, bad, end),
                                             timeout=20)
                    self.assertEqual(r.out, "1\n")
                    self.assertIn("a token that must be a number is not one", r.err)

    def test_widest_numbers_are_read(self):
        self.expect_output("divisor-tally", "2\n%d\n%d" % (I64_MAX, -2**63), "8\n0\n")

if __name__ == "__main__":
    progtest.main()
