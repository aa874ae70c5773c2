"""Every program whose standard output cannot be written: on /dev/full, where
every write fails as on a full disk, and closed (`>&-`). The answers are lost,
and the program says so: it ends with status 1 and one line

    <program>: cannot write the output: <reason>

on standard error, after what it writes there anyway (a timing line, a game
player's own lines), which stays as it is. A program that stops with a
status and line of its own keeps them and no line is added; one that writes
nothing has nothing to report; a failed assertion still aborts; a game player
whose peer has gone still ends by SIGPIPE on its next write.
"""

import os
import re
import signal
import subprocess
from concurrent.futures import ThreadPoolExecutor

import progtest
from every_program import ARGS, input_of, programs, without_times
from progtest import CLOSED, ProgramTestCase, run
from test_counts import NO_COUNT

# Where the output goes, and the reason the C library gives for a write there.
UNWRITABLE = {"/dev/full": "No space left on device", CLOSED: "Bad file descriptor"}
# merge-game-firstside always plays the first side, and the table's dialogue
# is the second player's: a line of it that the first player reads as an
# answer is none, and the program stops with its own error line.
STOPS_ON_ITS_INPUT = {"merge-game-firstside"}
GAME_PLAYER_PREFIXES = ("merge-game", "duel-")


def each(names, runs):
    """(name, runs(name)) for every name, in order, a few programs at a time."""
    with ThreadPoolExecutor(max_workers=min(4, len(os.sched_getaffinity(0)))) as pool:
        return list(zip(names, pool.map(runs, names)))


def written_and_unwritable(name, stdin):
    """The run with its output captured, then one run for each place in UNWRITABLE."""
    return [run(name, stdin, args=ARGS.get(name, ()), stdout=where) for where in (None, *UNWRITABLE)]


class UnwritableOutput(ProgramTestCase):
    def test_answers_that_cannot_be_written_are_reported(self):
        for name, (written, *unwritable) in each(programs(), lambda p: written_and_unwritable(p, input_of(p))):
            with self.subTest(program=name):
                self.assertNotEqual(written.out, "")
                if name in STOPS_ON_ITS_INPUT:
                    self.assertEqual(written.rc, 1)
                    self.assertRegex(written.err, r"^%s: invalid input: [^\n]+\n$" % re.escape(name))
                else:
                    self.assertEqual(written.rc, 0, written.err)
                    self.assertNotIn("cannot write", written.err)
                for where, r in zip(UNWRITABLE, unwritable):
                    with self.subTest(stdout=where):
                        if name in STOPS_ON_ITS_INPUT:
                            self.assertEqual((r.rc, r.err), (written.rc, written.err))
                            continue
                        self.assertEqual(r.rc, 1, r.err)
                        *own, last = r.err.splitlines(keepends=True)
                        self.assertEqual(last, "%s: cannot write the output: %s\n" % (name, UNWRITABLE[where]))
                        self.assertEqual(without_times("".join(own)), without_times(written.err))

    def test_a_program_that_writes_nothing_has_nothing_to_report(self):
        # A test count of 0: no answers, and a timing line where the program
        # writes one.
        names = [p for p in programs() if p not in NO_COUNT]
        for name, (written, *unwritable) in each(names, lambda p: written_and_unwritable(p, "0\n")):
            with self.subTest(program=name):
                self.assertEqual((written.rc, written.out), (0, ""), written.err)
                for where, r in zip(UNWRITABLE, unwritable):
                    with self.subTest(stdout=where):
                        self.assertEqual((r.rc, without_times(r.err)), (0, without_times(written.err)))

    def test_a_failed_assertion_still_aborts(self):
        for where in UNWRITABLE:
            with self.subTest(stdout=where):
                r = run("check-probe", "0\n", stdout=where)
                self.assertTrue(r.aborted, r.rc)
                self.assertIn("Assertion `x == 1' failed.", r.err)
                self.assertNotIn("cannot write", r.err)

    def test_a_game_player_whose_peer_has_gone_ends_by_sigpipe(self):
        # The peer has closed its end of the player's output before the
        # player's first line. One player at a time: a process started
        # meanwhile from another thread would hold a copy of that end until
        # it has started its program, and the player could write to it.
        players = [p for p in programs() if p.startswith(GAME_PLAYER_PREFIXES)]
        self.assertEqual(len(players), 12, players)
        for name in players:
            with self.subTest(program=name):
                read_end, write_end = os.pipe()
                os.close(read_end)
                try:
                    p = subprocess.run(progtest.command(name), input=input_of(name).encode(),
                                       stdout=write_end, stderr=subprocess.PIPE,
                                       timeout=progtest.scaled(60))
                finally:
                    os.close(write_end)
                self.assertEqual(p.returncode, -signal.SIGPIPE, p.stderr.decode(errors="replace"))

    def test_a_leak_is_still_reported(self):
        # Ending the program, the check skips the exit work that comes after
        # it, the address sanitizer's leak check among it: it runs that check
        # itself.
        r = run("output-probe", args=["leak"], stdout="/dev/full")
        self.assertEqual(r.rc, 1, r.err)
        first, *rest = r.err.splitlines()
        self.assertEqual(first, "output-probe: cannot write the output: No space left on device")
        leaks_checked = (progtest.sanitized(progtest.program("output-probe"))
                         and "detect_leaks=0" not in os.environ.get("ASAN_OPTIONS", ""))
        if leaks_checked:
            self.assertIn("ERROR: LeakSanitizer: detected memory leaks", r.err)
        else:
            self.assertEqual(rest, [])


if __name__ == "__main__":
    progtest.main()
