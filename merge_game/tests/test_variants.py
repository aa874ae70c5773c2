"""The six variant players: exact dialogues, their assertion reports, the end
of input, input they refuse, and sums beyond 32 bits; numbers that cannot be
read, for all seven players, merge-game included."""

import re

import progtest
from interactor import dialogue
from progtest import ProgramTestCase

TIMING = r"Execution time: \d+ ms\n"
TIMEOUT = 60


def send(text):
    return ("send", text)


def expect(*lines):
    return [("expect", line) for line in lines]


def assertion_report(program, line):
    return f"{program}: {program}:{line}: void solve(): Assertion `false' failed.\n"


def stderr_pattern(program, residues):
    """What a player writes on standard error after a complete run: the
    residue lines (merge-game-fixedtarget only) and its timing line."""
    if program == "merge-game-fixedtarget":
        return "^" + re.escape("".join(r + "\n" for r in residues)) + TIMING + "$"
    assert not residues
    return "^$"


# (case, program, test text, dialogue after the test is sent, residue line or None)
EXAMPLES = [
    ("fixedtarget: every answer shifts by j - S",
     "merge-game-fixedtarget", "1 5\n0\n00111\n",
     expect("Bob") + [send("replace 0\n")] + expect("1") + [send("replace 1\n")] + expect("2")
     + [send("unite 2 2\n"), send("hello\n"), send("replace 4\n")] + expect("0")
     + [send("done\n")], "0 1"),
    ("fixedtarget: first player as merge-game",
     "merge-game-fixedtarget", "2 3\n1 1\n110\n",
     expect("Alice", "unite 1 1", "replace 2") + [send("0\n")] + expect("done"), None),
    ("fixedtarget: m = 1 on a zero is the second player's",
     "merge-game-fixedtarget", "1 1\n0\n0\n",
     expect("Bob") + [send("done\n")], "0 0"),
    ("quickdone: done at once on the only zero",
     "merge-game-quickdone", "2 3\n1 1\n110\n", expect("Alice", "done"), None),
    ("quickdone: done at once on a one",
     "merge-game-quickdone", "3 5\n1 2 3\n11110\n", expect("Alice", "done"), None),
    ("quickdone: second player answers x + 1 modulo m",
     "merge-game-quickdone", "1 3\n2\n100\n",
     expect("Bob") + [send("replace 2\n")] + expect("0") + [send("unite 0 0\n"),
     send("hello\n"), send("replace 0\n")] + expect("1") + [send("done\n")], None),
    ("firstside: sum on a one, unites last value first",
     "merge-game-firstside", "3 5\n1 2 3\n11110\n",
     expect("Alice", "unite 3 2", "unite 0 1", "done"), None),
    ("firstside: replaces while on a zero",
     "merge-game-firstside", "1 3\n2\n100\n",
     expect("Alice", "replace 2") + [send("1\n")] + expect("replace 1") + [send("2\n")]
     + expect("replace 2") + [send("0\n")] + expect("done"), None),
    # The test merge-game would play as the second player: the first answer
    # leaves the zeros at once.
    ("firstside: an answer on a one ends the test",
     "merge-game-firstside", "2 4\n1 2\n1000\n",
     expect("Alice", "unite 2 1", "replace 3") + [send("0\n")] + expect("done"), None),
    # Exactly m - 1 ones: one replace, its answer ignored even when it names
    # the same residue again.
    ("firstside: the only zero is replaced once",
     "merge-game-firstside", "2 3\n1 1\n110\n",
     expect("Alice", "unite 1 1", "replace 2") + [send("2\n")] + expect("done"), None),
    ("firstside: m = 1 on a zero replaces once",
     "merge-game-firstside", "1 1\n0\n0\n",
     expect("Alice", "replace 0") + [send("0\n")] + expect("done"), None),
    ("joinall: unites everything, done on a zero",
     "merge-game-joinall", "4 5\n1 2 3 4\n00000\n",
     expect("Alice", "unite 4 3", "unite 2 2", "unite 4 1", "done"), None),
    ("joinall: one value",
     "merge-game-joinall", "1 2\n1\n10\n", expect("Alice", "done"), None),
    ("secondside: moves between S and the last other zero",
     "merge-game-secondside", "1 4\n0\n0100\n",
     expect("Bob") + [send("replace 0\n")] + expect("3") + [send("replace 3\n")] + expect("0")
     + [send("unite 0 0\n"), send("replace 1\n")] + expect("0") + [send("done\n")], None),
    # Zeros at 1, 2, 4 and S = 4: d = 2, e = 3. The replaced values are not
    # the sum, so every answer is x shifted by e, then by m - e.
    ("secondside: answers shift the replaced value",
     "merge-game-secondside", "2 5\n1 3\n10010\n",
     expect("Bob") + [send("replace 1\n")] + expect("4") + [send("replace 0\n")] + expect("2")
     + [send("replace 4\n")] + expect("2") + [send("done\n")], None),
    ("secondside: the only zero at S = 0 answers the replaced value",
     "merge-game-secondside", "2 3\n1 2\n011\n",
     expect("Bob") + [send("replace 0\n")] + expect("0") + [send("replace 2\n")] + expect("2")
     + [send("done\n")], None),
    # No other zero and S = 2: d = 0, so the answers move S to 0 and back.
    ("secondside: no other zero, d is 0",
     "merge-game-secondside", "1 3\n2\n110\n",
     expect("Bob") + [send("replace 2\n")] + expect("0") + [send("replace 0\n")] + expect("2")
     + [send("done\n")], None),
    ("increment: x + 1 modulo m, whatever s holds",
     "merge-game-increment", "2 4\n1 2\n1111\n",
     expect("Bob") + [send("replace 0\n")] + expect("1") + [send("unite 1 2\n"),
     send("replace 3\n")] + expect("0") + [send("done\n")], None),
]

PROGRAMS = sorted({example[1] for example in EXAMPLES})


def run_examples(examples):
    program = examples[0][1]
    steps = [send(f"{len(examples)}\n")]
    for _, _, text, lines, _ in examples:
        steps += [send(text)] + lines
    rc, rest, err = dialogue(program, steps)
    return rc, rest, err, [e[4] for e in examples if e[4] is not None]


class Examples(ProgramTestCase):
    def test_each_example_alone(self):
        for example in EXAMPLES:
            with self.subTest(example[0]):
                rc, rest, err, residues = run_examples([example])
                self.assertEqual((rc, rest), (0, ""), err)
                self.assertRegex(err, stderr_pattern(example[1], residues))

    def test_all_examples_of_a_player_in_one_run(self):
        # Nothing carries over from one test to the next.
        for program in PROGRAMS:
            with self.subTest(program):
                mine = [e for e in EXAMPLES if e[1] == program]
                rc, rest, err, residues = run_examples(mine + mine[::-1])
                self.assertEqual((rc, rest), (0, ""), err)
                self.assertRegex(err, stderr_pattern(program, residues))

    def test_no_tests(self):
        for program in PROGRAMS:
            with self.subTest(program):
                r = self.run_ok(program, "0\n")
                self.assertEqual(r.out, "")
                self.assertRegex(r.err, stderr_pattern(program, []))

    def test_whole_test_is_read_before_the_side_line(self):
        # The side line comes only once the win string has arrived, also from
        # the players that never look at it.
        for program in PROGRAMS:
            with self.subTest(program):
                side = "Bob" if program in ("merge-game-secondside", "merge-game-increment") \
                    else "Alice"
                steps = [send("1\n1 3\n"), send("1\n")]
                rc, rest, err = dialogue(program, steps)
                self.assertEqual(rc, 1, err)
                self.assertNotIn(side, rest)


class AssertionReports(ProgramTestCase):
    """merge-game-secondside and merge-game-increment accept no word but the
    three: any other word, or none at the end of the input, fails their
    assertion, and nothing more is written."""
    PLAYERS = [("merge-game-secondside", 41, "1 4\n0\n0100\n", "3"),
               ("merge-game-increment", 32, "1 4\n0\n0100\n", "1")]
    ENDINGS = [("a word other than the three", "hello\nreplace 3\ndone\n"),
               ("a capitalised word", "Done\n"),
               ("input ends before done", ""),
               ("input ends after unite", "unite 0"),
               ("input ends after unite, line end", "unite 0\n"),
               ("input ends after replace", "replace"),
               ("input ends after replace, line end", "replace\n")]

    def test_reports(self):
        for program, line, test, answer in self.PLAYERS:
            for name, tail in self.ENDINGS:
                with self.subTest(program=program, ending=name):
                    stdin = "2\n" + test + "replace 0\n" + tail
                    r = progtest.run(program, stdin, timeout=TIMEOUT)
                    self.assertTrue(r.aborted, r.rc)
                    self.assertEqual(r.out, f"Bob\n{answer}\n")
                    self.assertEqual(r.err, assertion_report(program, line))


class EndOfInput(ProgramTestCase):
    """merge-game-fixedtarget and merge-game-quickdone end at once with
    status 0 when the input ends, as merge-game does; the tests the count
    still promises are not waited for, and no timing line follows."""
    BOB_TEST = "1 3\n2\n100\n"
    CASES = [  # program, input, output, standard error
        ("merge-game-fixedtarget", "5\n" + BOB_TEST + "replace 2\n", "Bob\n1\n", "2 1\n"),
        ("merge-game-fixedtarget", "5\n" + BOB_TEST + "unite 1", "Bob\n", "2 1\n"),
        ("merge-game-fixedtarget", "5\n2 3\n1 1\n110\n", "Alice\nunite 1 1\nreplace 2\ndone\n",
         ""),
        ("merge-game-quickdone", "5\n" + BOB_TEST + "replace 2\n", "Bob\n0\n", ""),
        ("merge-game-quickdone", "5\n" + BOB_TEST + "hello", "Bob\n", ""),
        ("merge-game-quickdone", "2147483647\n2 3\n1 1\n110\n", "Alice\ndone\n", ""),
        ("merge-game-firstside", "5\n1 3\n2\n100\n", "Alice\nreplace 2\n", ""),
        ("merge-game-firstside", "5\n2 3\n1 1\n110\n", "Alice\nunite 1 1\nreplace 2\ndone\n",
         ""),
        ("merge-game-joinall", "5\n1 2\n1\n10\n", "Alice\ndone\n", ""),
    ]

    def test_input_ends(self):
        for program, stdin, stdout, stderr in self.CASES:
            with self.subTest(program=program, stdin=stdin):
                r = self.expect_output(program, stdin, stdout, timeout=TIMEOUT)
                self.assertEqual(r.err, stderr)


class RefusedInput(ProgramTestCase):
    """Tests the 32-bit players cannot play safely are refused as merge-game
    refuses them."""
    PLAYERS = ["merge-game-firstside", "merge-game-joinall", "merge-game-secondside",
               "merge-game-increment"]
    CASES = [
        ("m = 0", "1\n1 0\n0\n\n"),
        ("n = 0", "1\n0 3\n110\n"),
        ("negative n", "1\n-2147483648 3\n110\n"),
        ("negative m", "1\n1 -2147483648\n0\n110\n"),
        ("m beyond 32 bits", "1\n1 2147483648\n0\n110\n"),
        ("value = m", "1\n2 3\n1 3\n110\n"),
        ("win string shorter than m", "1\n1 4\n3\n110\n"),
        ("values cut short", "1\n3 3\n1 2\n"),
        ("huge n, short input", "1\n2147483647 3\n1 1\n"),
    ]

    def test_refused(self):
        for program in self.PLAYERS:
            for name, stdin in self.CASES:
                with self.subTest(program=program, case=name):
                    r = self.expect_rejected(program, stdin, timeout=TIMEOUT)
                    self.assertEqual(r.out, "")

    def test_answer_outside_residues(self):
        # merge-game-firstside takes an answer as a residue, both in its
        # replace loop (s = 100: the answer is a position of the win string)
        # and after its single replace (s = 110, S = 2 the only zero). An
        # answer beyond 32 bits lies outside 0 .. m - 1 as well and gets the
        # same line.
        for test in ["1 3\n2\n100\n", "1 3\n2\n110\n"]:
            for answer in ["3", "5", "-1", "2147483647", "-2147483648", "2147483648",
                           "-2147483649", "99999999999999999999"]:
                for tail in ["", "\n"]:
                    with self.subTest(test=test, answer=answer, tail=tail):
                        r = self.expect_rejected("merge-game-firstside",
                                                 f"1\n{test}{answer}{tail}", timeout=TIMEOUT)
                        self.assertEqual(r.out, "Alice\nreplace 2\n")
                        self.assertEqual(r.err, "merge-game-firstside: invalid input: "
                                                "an answer is not a number in 0 .. m - 1\n")


class ReplacedValueOutsideResidues(ProgramTestCase):
    """A replaced value is a residue 0 .. m - 1 by the protocol; every second
    player, merge-game included, refuses any other value before answering
    (the answer x + 1 or x + shift could leave the numbers' range)."""
    TEST = "1 3\n2\n100\n"  # S = 2, a zero with another zero at 1
    PLAYERS = [  # program, largest value read, residue line
        ("merge-game", 2**63 - 1, "2 1\n"),
        ("merge-game-fixedtarget", 2**63 - 1, "2 1\n"),
        ("merge-game-quickdone", 2**63 - 1, ""),
        ("merge-game-secondside", 2**31 - 1, ""),
        ("merge-game-increment", 2**31 - 1, ""),
    ]

    def test_refused(self):
        # A value beyond the player's numbers (top + 1, -top - 2), or no number
        # at all, is no residue either: the same line, not an assertion report.
        for program, top, residue in self.PLAYERS:
            for x in [3, -1, top, -top - 1, top + 1, -top - 2, "x"]:
                with self.subTest(program=program, x=x):
                    stdin = f"2\n{self.TEST}replace 1\nreplace {x}\ndone\n{self.TEST}"
                    r = progtest.run(program, stdin, timeout=TIMEOUT)
                    self.assertEqual(r.rc, 1, r.err)
                    self.assertEqual(r.out.splitlines()[0], "Bob")
                    self.assertEqual(len(r.out.splitlines()), 2, r.out)
                    self.assertEqual(r.err, residue + program + ": invalid input: "
                                     "a replaced value is not a number in 0 .. m - 1\n")

    def test_beyond_the_players_numbers_as_the_last_token(self):
        for program, top, residue in self.PLAYERS:
            for x in [top + 1, -top - 2]:
                for tail in ["", "\n"]:
                    with self.subTest(program=program, x=x, tail=tail):
                        stdin = f"2\n{self.TEST}replace {x}{tail}"
                        r = progtest.run(program, stdin, timeout=TIMEOUT)
                        self.assertEqual((r.rc, r.out), (1, "Bob\n"), r.err)
                        self.assertEqual(r.err, residue + program + ": invalid input: "
                                         "a replaced value is not a number in 0 .. m - 1\n")


# Numbers that no player can read, and those that only the 64-bit players
# (merge-game, merge-game-fixedtarget, merge-game-quickdone) can.
UNREADABLE = ["-", "x", "99999999999999999999", "+", "-99999999999999999999"]
BEYOND_32_BITS = ["2147483648", "-2147483649"]
PLAYERS_64 = ["merge-game", "merge-game-fixedtarget", "merge-game-quickdone"]
ALL_PLAYERS = PLAYERS_64 + ["merge-game-firstside", "merge-game-joinall",
                            "merge-game-secondside", "merge-game-increment"]
BOB_PLAYERS = PLAYERS_64 + ["merge-game-secondside", "merge-game-increment"]


def unreadable_for(program):
    """The numbers `program` cannot read, those beyond 32 bits first for the
    32-bit players."""
    if program in PLAYERS_64:
        return UNREADABLE
    return [BEYOND_32_BITS[0], UNREADABLE[0], BEYOND_32_BITS[1]] + UNREADABLE[1:]


def residue_line(program, side):
    """The residue line that merge-game and merge-game-fixedtarget write
    after "Bob" for the test 1 3 / 2 / 100 (S = 2, j = 1)."""
    return "2 1\n" if side == "Bob" and program in ("merge-game", "merge-game-fixedtarget") \
        else ""


def first_test(program):
    """A complete first test and what the player writes for it: S = 1 is a
    one, so the players that choose take the first side."""
    if program in ("merge-game-secondside", "merge-game-increment"):
        return "1 3\n1\n010\ndone\n", "Bob\n"
    return "1 3\n1\n010\n", "Alice\ndone\n"


def bob_test():
    """The test 1 3 / 2 / 100: every player that chooses plays the second side."""
    return "1 3\n2\n100\n", "Bob\n"


# (case, players, input up to the malformed number, output before it, side,
#  reason). The side decides the residue line.
MALFORMED = [
    ("before the first test", ALL_PLAYERS, lambda p: ("1\n", ""), None,
     "a test must start with n"),
    ("before the second test", ALL_PLAYERS,
     lambda p: ("2\n" + first_test(p)[0], first_test(p)[1]), None,
     "a test must start with n"),
    ("a replaced value", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "replace ", "Bob\n"), "Bob",
     "a replaced value is not a number in 0 .. m - 1"),
    ("a replaced value after an answer", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "replace 2\nreplace ",
                {"merge-game": "Bob\n1\n", "merge-game-fixedtarget": "Bob\n1\n",
                 "merge-game-quickdone": "Bob\n0\n", "merge-game-secondside": "Bob\n1\n",
                 "merge-game-increment": "Bob\n0\n"}[p]), "Bob",
     "a replaced value is not a number in 0 .. m - 1"),
    ("the first united value", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "unite ", "Bob\n"), "Bob",
     "a united value is not a number"),
    ("the second united value", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "unite 1 ", "Bob\n"), "Bob",
     "a united value is not a number"),
    ("an answer in the replace loop", ["merge-game-firstside"],
     lambda p: ("1\n1 3\n2\n100\n", "Alice\nreplace 2\n"), "Alice",
     "an answer is not a number in 0 .. m - 1"),
    ("an answer that is ignored", ["merge-game", "merge-game-fixedtarget"],
     lambda p: ("1\n2 3\n1 1\n110\n", "Alice\nunite 1 1\nreplace 2\n"), "Alice",
     "an answer must be a number"),
    ("an answer after the single replace", ["merge-game-firstside"],
     lambda p: ("1\n2 3\n1 1\n110\n", "Alice\nunite 1 1\nreplace 2\n"), "Alice",
     "an answer is not a number in 0 .. m - 1"),
    ("m", ALL_PLAYERS, lambda p: ("1\n1 ", ""), None, "m is missing or no number"),
    ("a value", ALL_PLAYERS, lambda p: ("1\n2 3\n1 ", ""), None,
     "a value is missing or no number"),
]

# Tokens that start as a number and go on: no player reads them as that number.
NOT_WHOLE = ["2x", "1e3", "0x1", "1\0", "1-"]

# The test count is refused only when it is not a whole token: one that is no
# number at all runs no test (test_unreadable_count_plays_no_test). A count of
# 0 that goes on must not pass for no test, nor 1x for a test that starts
# with x.
COUNT = ("the test count", ALL_PLAYERS, lambda p: ("", ""), None,
         "the test count is not a whole number")
NOT_WHOLE_COUNTS = NOT_WHOLE + ["0x0", "0e0", "-0x", "1x"]


def malformed_cases(table=MALFORMED):
    """Each case of the table for each of its players: (case, player, input up
    to the malformed number, output before it, the expected standard error)."""
    for case, players, make, side, reason in table:
        for program in players:
            stdin, out = make(program)
            yield case, program, stdin, out, (residue_line(program, side)
                                              + f"{program}: invalid input: {reason}\n")

# (case, players, input, output, inside the second player's word loop): the
# input simply ends there. With or without a line end after it, the run ends
# with status 0 and the output so far; inside the word loop of
# merge-game-secondside and merge-game-increment it fails their assertion
# instead.
ENDS = [
    ("before the first test", ALL_PLAYERS, lambda p: ("1", ""), False),
    ("before the second test", ALL_PLAYERS,
     lambda p: ("2\n" + first_test(p)[0].rstrip("\n"), first_test(p)[1]), False),
    ("after replace", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "replace", "Bob\n"), True),
    ("after unite", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "unite", "Bob\n"), True),
    ("after the first united value", BOB_PLAYERS,
     lambda p: ("1\n" + bob_test()[0] + "unite 1", "Bob\n"), True),
    ("before an answer in the replace loop", ["merge-game-firstside"],
     lambda p: ("1\n1 3\n2\n100", "Alice\nreplace 2\n"), False),
    ("before an answer that is ignored", ["merge-game", "merge-game-fixedtarget",
                                          "merge-game-firstside"],
     lambda p: ("2\n2 3\n1 1\n110", "Alice\nunite 1 1\nreplace 2\ndone\n"), False),
]

ASSERTION_LINES = {"merge-game-secondside": 41, "merge-game-increment": 32}


class MalformedLastNumber(ProgramTestCase):
    """A number that cannot be read is refused with one line and status 1,
    whether a line end follows it or not: only an input with no token left
    has ended. Each case of a player takes the next two of its unreadable
    numbers in turn, so that its cases go through all of them; each is run
    as the last token with and without a line end, the first once more with
    input after it."""

    def test_refused_with_and_without_a_line_end(self):
        turn = {program: 0 for program in ALL_PLAYERS}
        for case, program, stdin, out, expected_err in malformed_cases():
            numbers = unreadable_for(program)
            first, second = (numbers[(turn[program] + i) % len(numbers)] for i in (0, 1))
            turn[program] += 2
            for token, tail in [(first, ""), (first, "\n"), (second, ""), (second, "\n"),
                                (first, "\ndone\n1 3\n1\n010\n")]:
                with self.subTest(case=case, program=program, token=token, tail=tail):
                    r = progtest.run(program, stdin + token + tail, timeout=TIMEOUT)
                    self.assertEqual((r.rc, r.out, r.err), (1, out, expected_err))

    def test_a_number_must_be_a_whole_token(self):
        # Wherever a number must stand; "replace 2x" is not read as a replace
        # of 2 followed by a word x.
        for case, program, stdin, out, expected_err in malformed_cases(MALFORMED + [COUNT]):
            for token in NOT_WHOLE_COUNTS if case == COUNT[0] else NOT_WHOLE:
                for tail in ["", " done\n1 3\n1\n010\n"]:
                    with self.subTest(case=case, program=program, token=token, tail=tail):
                        r = progtest.run(program, stdin + token + tail, timeout=TIMEOUT)
                        self.assertEqual((r.rc, r.out, r.err), (1, out, expected_err))

    def test_numbers_of_64_bits_are_read_by_the_64_bit_players(self):
        # 2147483648 is a number for them: it starts a test, which is then
        # cut short.
        for program in PLAYERS_64:
            for tail in ["", "\n"]:
                with self.subTest(program=program, tail=tail):
                    r = progtest.run(program, "1\n2147483648" + tail, timeout=TIMEOUT)
                    self.assertEqual((r.rc, r.out), (1, ""))
                    self.assertEqual(r.err, f"{program}: invalid input: m is missing or no number\n")

    def test_input_that_simply_ends(self):
        for case, players, make, in_word_loop in ENDS:
            for program in players:
                stdin, out = make(program)
                for tail in ["", " \n\n"]:
                    with self.subTest(case=case, program=program, tail=tail):
                        r = progtest.run(program, stdin + tail, timeout=TIMEOUT)
                        self.assertEqual(r.out, out)
                        if program in ASSERTION_LINES and in_word_loop:
                            self.assertTrue(r.aborted, r.rc)
                            self.assertEqual(r.err, assertion_report(
                                program, ASSERTION_LINES[program]))
                        else:
                            self.assertEqual(r.rc, 0, r.err)
                            self.assertEqual(r.err, residue_line(program, "Bob")
                                             if out.startswith("Bob") else "")

    def test_unreadable_count_plays_no_test(self):
        # An unreadable test count runs no test, newline or not; the
        # skeleton players still write their timing line.
        for program in ALL_PLAYERS:
            for count, tail in [("x", ""), ("-", ""), ("-", "\n"), ("x", "\n1 3\n1\n010\n")]:
                with self.subTest(program=program, count=count, tail=tail):
                    r = progtest.run(program, count + tail, timeout=TIMEOUT)
                    self.assertEqual((r.rc, r.out), (0, ""), r.err)
                    skeleton = program in ("merge-game", "merge-game-fixedtarget")
                    self.assertRegex(r.err, "^" + TIMING + "$" if skeleton else "^$")


def wrapped_residue(values, m):
    """The 32-bit players' S: the sum wrapped to a signed 32-bit value, its
    remainder truncated toward zero, a negative one moved into 0 .. m - 1."""
    total = sum(values) % 2**32
    if total >= 2**31:
        total -= 2**32
    r = abs(total) % m * (1 if total >= 0 else -1)
    return r + m if r < 0 else r


class SumBeyond32Bits(ProgramTestCase):
    """A test whose sum does not fit in 32 bits: the sum wraps to a negative
    value, and merge-game-firstside and merge-game-secondside play a wrong
    game on the residue of that wrapped sum, moved into 0 .. m - 1, without
    ever reading outside the win string."""
    M = 10**6
    VALUES = [M - 1] * 3000  # sum 2999997000: wraps to -1294970296

    def setUp(self):
        self.S = wrapped_residue(self.VALUES, self.M)
        self.assertEqual(self.S, 10**6 - 970296)
        self.game_S = sum(self.VALUES) % self.M  # 997000

    def text(self, s):
        return f"{len(self.VALUES)} {self.M}\n{' '.join(map(str, self.VALUES))}\n{s}\n"

    def win_string(self, ones=(), zeros=()):
        fill, marks = ("1", zeros) if zeros else ("0", ones)
        s = [fill] * self.M
        for i in marks:
            s[i] = "1" if fill == "0" else "0"
        return "".join(s)

    def test_firstside(self):
        # Only the wrapped residue is a '1': the player takes it for the sum
        # and says "done" after its unites, where the game's sum is a '0'.
        s = self.win_string(ones=[self.S])
        lines = ["Alice"]
        v = self.VALUES[-1]
        for y in reversed(self.VALUES[:-1]):
            lines.append(f"unite {v} {y}")
            v = (v + y) % self.M
        self.assertEqual(v, self.game_S)
        lines.append("done")
        rc, rest, err = dialogue("merge-game-firstside",
                                 [send("1\n" + self.text(s))] + expect(*lines))
        self.assertEqual((rc, rest, err), (0, "", ""))

    def test_secondside(self):
        # Zeros at the wrapped residue and at 100: d = 100, and the answers
        # move the residue between the two.
        s = self.win_string(zeros=[self.S, 100])
        steps = [send("1\n" + self.text(s)), send(f"replace {self.S}\n")] + expect("Bob", "100")
        steps += [send("replace 100\n")] + expect(str(self.S)) + [send("done\n")]
        rc, rest, err = dialogue("merge-game-secondside", steps)
        self.assertEqual((rc, rest, err), (0, "", ""))


if __name__ == "__main__":
    progtest.main()
