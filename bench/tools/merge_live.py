#!/usr/bin/env python3
"""Live games of unite-and-replace players through the test interactor.

  merge_live.py --tests FILE --title TEXT --bin DIR [--cap S] [--cpu-cap S]
                [--mem-cap GIB] [--results FILE] [--script NAME]
                ROLE PLAYER [ROLE PLAYER ...]

Each player plays every test of FILE (t, then per test n, m, the values and
the win string) in one run against the test interactor
(merge_game/tests/interactor.py). Where the player takes the second side, the
interactor, as the first player, replaces the value it last got back, again
and again: it says "done" as soon as the sum residue stands on a '1' (it wins)
or comes back to a residue it has had in this test (the player has shown it
holds its zeros). Where the player takes the first side, the interactor
answers each replace with the smallest value that puts the sum on a '0' (or
with x + 1 modulo m where none does).

A round is one replace and its answer. Every run is capped: its wall time
(--cap, checked before each of the interactor's moves), and the player's CPU
time and address space (through prlimit, as compare.py's timed rounds: a
player stopped by the CPU-time cap ends by its SIGXCPU). One line per player:
the rounds and the player's own CPU time (user + system), on every line, a run
stopped by a cap included; then, for a run that ended, the wall time of the
run, the test interactor's own CPU time (it runs here, in this process, and
takes much of the wall time of a long game), the player's peak resident
memory, its CPU time as a ratio to the reference's on the same tests (ROLE
ref; the others are slow, or prog), and how each test ended. Rows go to the
results file in compare.py's format with three more fields: the rounds, the
player's own CPU time (a stopped run's too) and the wall-time cap in seconds.

A player that cannot be started (not built, or not executable) is no
measurement, as in compare.py: its line says that it could not be started, its
row has the verdict not-started, and the script ends with compare.py's
NOT_STARTED_STATUS once every player has had its line.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path[:0] = [os.path.join(ROOT, "testkit"), os.path.join(ROOT, "merge_game", "tests")]
import compare  # noqa: E402  (bench/tools, this file's folder)
import interactor  # noqa: E402
import progtest  # noqa: E402

MIN_CPU = 0.01
# prlimit's status and report where it cannot start the player it is to become
# (126: not executable, 127: not found).
NOT_RUN_REPORT = "prlimit: failed to execute "


class CapReached(interactor.PeerError):
    """Ends a run at the wall-time cap (the test interactor stops the player)."""


class HoldOrWin(interactor.Strategy):
    name = "hold-or-win"

    def __init__(self, cap_s):
        super().__init__(None)
        self.cap_s = cap_s
        self.started = time.monotonic()
        self.rounds = 0
        self.capped = False

    def start(self, test):
        self.seen = set()

    def first_move(self, test, position, moves):
        r = sum(position) % test.m
        if test.s[r] == "1" or r in self.seen:
            return ("done",)
        if time.monotonic() - self.started > self.cap_s:
            self.capped = True
            raise CapReached("the cap of %g s of wall time" % self.cap_s)
        self.seen.add(r)
        self.rounds += 1
        return ("replace", position[-1])

    def answer(self, test, position, x):
        self.rounds += 1
        rest = sum(position) - x
        for y in range(test.m):
            if y != x and test.s[(rest + y) % test.m] == "0":
                return y
        return (x + 1) % test.m


def capped_player(cpu_cap, mem_bytes):
    """The test interactor's player process, started under the caps. Its
    peak resident memory (VmHWM) is read after each of its first 16 lines and
    every 1024th, and once more before its end where it has not ended yet."""

    caps = compare.prlimit_words(cpu_cap, mem_bytes)

    class Player(interactor.Player):
        peak_kib = 0

        def __init__(self, name, timeout=interactor.READ_TIMEOUT):
            self.timeout = timeout
            self.err_file = tempfile.TemporaryFile()
            # prlimit sets the caps and then becomes the player.
            self.proc = subprocess.Popen(caps + [progtest.program(name)], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=self.err_file, bufsize=0)
            self.buf = b""
            self.transcript = []

        def note_peak(self):
            try:
                for line in open("/proc/%d/status" % self.proc.pid):
                    if line.startswith("VmHWM:"):
                        Player.peak_kib = max(Player.peak_kib, int(line.split()[1]))
            except OSError:
                pass

        def read_line(self):
            line = super().read_line()
            self.lines = getattr(self, "lines", 0) + 1
            if self.lines <= 16 or self.lines % 1024 == 0:
                self.note_peak()
            return line

        def finish(self):
            self.note_peak()
            return super().finish()

        def stop(self):
            self.note_peak()
            return super().stop()

    return Player


def read_tests(path):
    tokens = open(path).read().split()
    t, pos, tests = int(tokens[0]), 1, []
    for _ in range(t):
        n, m = int(tokens[pos]), int(tokens[pos + 1])
        values = [int(v) for v in tokens[pos + 2:pos + 2 + n]]
        tests.append(interactor.GameTest(m, values, tokens[pos + 2 + n]))
        pos += 3 + n
    return tests


def cpu_time(usage):
    return usage.ru_utime + usage.ru_stime


def not_started(name, why):
    return {"name": name, "rounds": 0, "wall": 0.0, "cpu": 0.0, "interactor_cpu": 0.0,
            "peak_kib": 0, "outcomes": [], "verdict": "not-started",
            "why": "could not be started: %s" % why}


def live_game(args, tests, name):
    try:
        progtest.program(name)
    except FileNotFoundError:
        return not_started(name, "%s: No such file or directory" % os.path.join(args.bin, name))
    interactor.Player = capped_player(int(args.cpu_cap), int(args.mem_cap * (1 << 30)))
    strategy = HoldOrWin(args.cap)
    before = [resource.getrusage(who) for who in (resource.RUSAGE_CHILDREN, resource.RUSAGE_SELF)]
    start = time.monotonic()
    result = interactor.play(name, tests, strategy, move_limit=10**7)
    wall = time.monotonic() - start
    # The player has been waited for, whether it ended or was stopped: its
    # resource use is among the children's.
    cpu, own = (cpu_time(resource.getrusage(who)) - cpu_time(b) for who, b in
                zip((resource.RUSAGE_CHILDREN, resource.RUSAGE_SELF), before))
    row = {"name": name, "rounds": strategy.rounds, "wall": wall, "cpu": cpu, "interactor_cpu": own,
           "peak_kib": interactor.Player.peak_kib, "outcomes": result.outcomes, "why": ""}
    played = "%d round%s played, the player's own CPU time %.1f s (the test interactor's %.1f s)" % (
        strategy.rounds, "" if strategy.rounds == 1 else "s", cpu, own)
    report = compare.first_line(result.err, NOT_RUN_REPORT)
    if result.rc in compare.NOT_RUN_STATUSES and report.startswith(NOT_RUN_REPORT):
        row.update(not_started(name, report[len(NOT_RUN_REPORT):]))
    elif strategy.capped:
        row["verdict"] = "over-wall"
        row["why"] = "over the cap: still playing after %g s of wall time, %s" % (args.cap, played)
    elif compare.over_cpu(result.rc, cpu, args.cpu_cap):
        row["verdict"] = "over-cpu"
        row["why"] = "over the cap: CPU time over %g s, %s" % (args.cpu_cap, played)
    elif result.error:
        row["verdict"] = "status"
        row["why"] = "stopped by the test interactor: %s; %s" % (result.error, played)
    elif result.rc != 0:
        row["verdict"] = "signal" if result.rc < 0 else "status"
        row["why"] = "ended with status %d: %s; %s" % (
            result.rc, (result.err.strip().splitlines() or ["nothing on standard error"])[-1], played)
    else:
        row["verdict"] = "ok"
    return row


def ended(outcome):
    how = "won" if outcome.winner == outcome.side else "lost"
    return "%s, %s" % (outcome.side, how)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--tests", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--cap", type=float, default=10.0, help="wall-time cap of a run, s")
    ap.add_argument("--cpu-cap", type=float, default=60.0)
    ap.add_argument("--mem-cap", type=float, default=4.0, help="GiB")
    ap.add_argument("--results", default="")
    ap.add_argument("--script", default="")
    ap.add_argument("entries", nargs="+")
    args = ap.parse_args(argv)
    progtest.BIN_DIR = os.path.abspath(args.bin)
    tests = read_tests(args.tests)
    print("== %s (live, %d test%s, cap %g s of wall time)"
          % (args.title, len(tests), "" if len(tests) == 1 else "s", args.cap), flush=True)
    entries = list(zip(args.entries[0::2], args.entries[1::2]))
    rows = []
    for role, name in entries:
        row = live_game(args, tests, name)
        row["role"] = role
        rows.append(row)
    ref = next((r for r in rows if r["role"] == "ref" and r["verdict"] == "ok"), None)
    width = max(len(r["name"]) for r in rows) + 2
    for r in rows:
        r["ratio"] = ""
        head = "  %-*s" % (width, r["name"])
        if r["verdict"] != "ok":
            print(head + r["why"], flush=True)
            continue
        parts = ["%7d round%s  the player's own CPU %8.3f s  wall %8.3f s  (once; the test "
                 "interactor's CPU %.3f s)  peak %8.1f MiB" % (
                     r["rounds"], " " if r["rounds"] == 1 else "s", r["cpu"], r["wall"],
                     r["interactor_cpu"], r["peak_kib"] / 1024)]
        if ref is not None and r is not ref:
            if ref["cpu"] < MIN_CPU:
                parts.append("no xref (ref under %.2f s)" % MIN_CPU)
            else:
                r["ratio"] = "%.2f" % (r["cpu"] / ref["cpu"])
                parts.append("x%s ref" % r["ratio"])
        parts.append("; ".join(ended(o) for o in r["outcomes"]))
        print(head + "  ".join(parts), flush=True)
    if args.results:
        compare.append_results(args.results, [
            [args.script, args.title, r["name"], r["role"], r["verdict"],
             "%.4f" % r["cpu"] if r["verdict"] == "ok" else "",
             "" if r["verdict"] == "not-started" else "%.1f" % (r["peak_kib"] / 1024),
             r["ratio"], r["why"],
             *compare.deliverable([os.path.join(progtest.BIN_DIR, r["name"])], args.bin),
             r["rounds"], "%.4f" % r["cpu"], "%g" % args.cap]
            for r in rows])
    if any(r["verdict"] == "not-started" for r in rows):
        sys.exit(compare.NOT_STARTED_STATUS)


if __name__ == "__main__":
    main(sys.argv[1:])
