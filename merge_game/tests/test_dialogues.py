"""merge-game: exact dialogues, the end of input and input it must refuse."""

import re

import progtest
from interactor import dialogue
from progtest import ProgramTestCase

TIMING = r"Execution time: \d+ ms\n"


def send(text):
    return ("send", text)


def expect(*lines):
    return [("expect", line) for line in lines]


# (name, test text, dialogue after the test is sent, residue line or None)
EXAMPLES = [
    ("sum on a one: unite all, done",
     "3 5\n1 2 3\n11110\n",
     expect("Alice", "unite 2 3", "unite 1 0", "done"), None),
    ("sum on the only zero: unite, replace, done",
     "2 3\n1 1\n110\n",
     expect("Alice", "unite 1 1", "replace 2") + [send("0\n")] + expect("done"), None),
    ("second player alternates between two zeros",
     "1 3\n2\n100\n",
     expect("Bob") + [send("replace 2\n")] + expect("1") + [send("replace 1\n")] + expect("2")
     + [send("unite 2 2\n"), send("replace 2\n")] + expect("1") + [send("done\n")], "2 1"),
    ("alternate zero is the first other zero",
     "1 4\n0\n0101\n",
     expect("Bob") + [send("replace 0\n")] + expect("2") + [send("replace 2\n")] + expect("0")
     + [send("done\n")], "0 2"),
    # Zeros at 1, 3, 4 and 5 = S: j is 1, not the last other zero 4. The
    # replaced values are not the sum, so each answer is x shifted, not j or S.
    ("smallest other zero, answers shift the replaced value",
     "2 6\n2 3\n101000\n",
     expect("Bob") + [send("replace 2\n")] + expect("4") + [send("replace 3\n")] + expect("1")
     + [send("unite 4 1\n"), send("replace 5\n")] + expect("1") + [send("done\n")], "5 1"),
    ("one value on a one",
     "1 3\n1\n010\n",
     expect("Alice", "done"), None),
    ("unknown word is skipped",
     "1 3\n2\n100\n",
     expect("Bob") + [send("hello\n"), send("replace 2\n")] + expect("1") + [send("done\n")],
     "2 1"),
    # With m = 1 no answer can differ from the replaced value, so a replace
    # cannot be played and the second player wins on a "0".
    ("m = 1 on a zero: second player",
     "2 1\n0 0\n0\n",
     expect("Bob") + [send("unite 0 0\n"), send("done\n")], "0 0"),
    ("m = 1 on a one: first player",
     "3 1\n0 0 0\n1\n",
     expect("Alice", "unite 0 0", "unite 0 0", "done"), None),
]


class WorkedExamples(ProgramTestCase):
    def check(self, tests):
        steps = [send(f"{len(tests)}\n")]
        residues = ""
        for _, text, lines, residue in tests:
            steps += [send(text)] + lines
            if residue is not None:
                residues += residue + "\n"
        rc, rest, err = dialogue("merge-game", steps)
        self.assertEqual((rc, rest), (0, ""))
        self.assertRegex(err, "^" + re.escape(residues) + TIMING + "$")

    def test_each_example_alone(self):
        for example in EXAMPLES:
            with self.subTest(example[0]):
                self.check([example])

    def test_all_examples_in_one_run(self):
        # Nothing carries over from one test to the next.
        self.check(EXAMPLES + EXAMPLES[::-1])

    def test_no_tests(self):
        r = self.run_ok("merge-game", "0\n")
        self.assertEqual(r.out, "")
        self.assertRegex(r.err, "^" + TIMING + "$")


class EndOfInput(ProgramTestCase):
    """When the input ends, the run ends at once with status 0 and the
    output written so far; the tests the count still promises are not
    waited for, and no timing line follows."""
    BOB_TEST = "1 3\n2\n100\n"
    CASES = [  # input, output
        ("2147483647\n" + BOB_TEST, "Bob\n"),
        ("3\n" + BOB_TEST + "replace 2\n", "Bob\n1\n"),
        ("3\n" + BOB_TEST + "unite 1\n", "Bob\n"),
        ("3\n" + BOB_TEST + "replace", "Bob\n"),
        ("3\n" + BOB_TEST + "hello", "Bob\n"),
        ("2147483647\n1 3\n1\n010\n", "Alice\ndone\n"),  # before a test
        ("2\n1 3\n2\n110\n", "Alice\nreplace 2\ndone\n"),  # before the answer
    ]

    def test_input_ends(self):
        for stdin, stdout in self.CASES:
            with self.subTest(stdin=stdin):
                r = self.expect_output("merge-game", stdin, stdout, timeout=60)
                self.assertEqual(r.err, "2 1\n" if stdout.startswith("Bob") else "")

    def test_number_missing_in_the_second_players_loop(self):
        r = progtest.run("merge-game", "2\n" + self.BOB_TEST + "replace x\n1 3\n1\n010\n",
                         timeout=60)
        self.assertEqual((r.rc, r.out), (1, "Bob\n"))
        self.assertRegex(r.err, r"^2 1\nmerge-game: invalid input: [^\n]+\n$")


class RefusedInput(ProgramTestCase):
    CASES = [
        ("m = 0", "1\n1 0\n0\n\n"),
        ("n = 0", "1\n0 3\n110\n"),
        ("negative n", "1\n-2 3\n110\n"),
        ("value = m", "1\n2 3\n1 3\n110\n"),
        ("negative value", "1\n2 3\n1 -1\n110\n"),
        ("win string shorter than m", "1\n1 4\n3\n110\n"),
        ("win string longer than m", "1\n1 2\n1\n110\n"),
        ("values cut short", "1\n3 3\n1 2\n"),
        ("win string missing", "1\n1 3\n1\n"),
        ("m missing", "1\n2"),
        ("not a number", "1\nx 3\n1\n110\n"),
        ("huge n, short input", "1\n1000000000000000000 3\n1 1\n"),
    ]

    def test_refused(self):
        for name, stdin in self.CASES:
            with self.subTest(name):
                r = self.expect_rejected("merge-game", stdin, timeout=60)
                self.assertEqual(r.out, "")


if __name__ == "__main__":
    progtest.main()
