#!/usr/bin/env python3
"""Runs the programs of one benchmark input side by side and prints one line each.

  compare.py --input FILE --title TEXT [--runs N] [--cpu-cap S] [--mem-cap GIB]
             [--results FILE] [--script NAME] [--bin DIR] [--emulated RUNNER]
             ROLE LABEL COMMAND [ROLE LABEL COMMAND ...]

A COMMAND is a string of shell words (as shlex.split takes them apart; quote
every word that holds blanks), never a string to split at blanks. One that
ends with the words "<" and FILE reads FILE instead of the --input file: the
programs of an interactive problem can be set side by side on the same tests
even where each one's input also holds the peer's lines written for it.

RUNNER is the path of the host's runner of 32-bit programs (user-mode
emulation), one word: a command whose first word is a 32-bit program that may
be started runs through it, and a command that starts with it already runs
under emulation.

ROLE is one of
  floor  the input floor: a reader with the program's stream set-up (and, where
         it says so in its label, the writing of the answers)
  ref    the problem's reference solution
  prog   any other program, timed like the reference
  slow   a program that is slow or hungry by design: it runs once, capped

Every run of every command is capped: its address space (RLIMIT_AS, like
`prlimit --as`, left out for commands that run under user-mode emulation, whose
own reservations exceed any such cap), its CPU time (RLIMIT_CPU, like
`prlimit --cpu`: the cap is the soft limit, whose SIGXCPU ends the run, and the
hard limit, whose SIGKILL only follows where that signal is caught or ignored,
CPU_GRACE seconds above it), and, only to catch a run that waits for ever, its
wall time.

A command that cannot be started at all (its program not found, or not
executable: GNU time's "cannot run" report with its status 126 or 127, or the
same error from starting it directly) is no measurement: its line says that it
could not be started, its row has the verdict not-started, it is not timed
further, and the script ends with status NOT_STARTED_STATUS once every command
has had its line.

First every command runs once (the probe): that run says whether it finished
and what stopped it if not, and gives the peak resident memory (as GNU time
reports it for the command, where it is installed). Then the floor,
the reference and the other programs that finished run N more times, one round
after another, each round timing every command once through hyperfine, in an
order that turns from round to round. Times are CPU time (user + system), so
that other work on a shared machine counts as little as it can; the medians
are set against the floor's and the reference's medians. A median below
MIN_CPU seconds is too close to the cost of starting a process to divide by:
no ratio is printed against it.

Each line also goes to the results file (--results), one row of tab-separated
fields: script, title, label, role, verdict, CPU time, peak MiB, ratio to the
reference, why it stopped, program, changed run. Program is the deliverable
(the name of a file in --bin) where the command is exactly that file, with or
without arguments, after the runner of --emulated: the program as shipped.
Changed run is that name where the command runs the deliverable otherwise (under
env, a wrapper, ...): its rows are not the program as shipped. Both are empty
for a command that runs no deliverable (the floors).
"""

import argparse
import json
import os
import resource
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "testkit"))
import progtest  # noqa: E402

MIN_CPU = 0.01
# The hard CPU-time limit stands this many seconds above the cap (the soft one).
CPU_GRACE = 5
ROLES = ("floor", "ref", "prog", "slow")
# The probe runs the command under GNU time, which forks it from a small
# process: the peak that wait4 reports for a child of this script also counts
# the pages of this Python process that the child held before its exec.
PEAK_TOOL = "/usr/bin/time"
# What a command that could not be started ends with under PEAK_TOOL (126: not
# executable, 127: not found), after PEAK_TOOL's report "cannot run ...".
NOT_RUN_STATUSES = (126, 127)
NOT_RUN_REPORT = ": cannot run "
# This script's status when a command could not be started.
NOT_STARTED_STATUS = 3


def parse(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--input", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--cpu-cap", type=float, default=60.0)
    ap.add_argument("--mem-cap", type=float, default=4.0, help="GiB")
    ap.add_argument("--results", default="")
    ap.add_argument("--script", default="")
    ap.add_argument("--emulated", default="", help="the runner of 32-bit programs (one path)")
    ap.add_argument("--bin", default="", help="folder of the deliverables")
    ap.add_argument("entries", nargs="+")
    args = ap.parse_args(argv)
    if len(args.entries) % 3:
        ap.error("entries come as ROLE LABEL COMMAND")
    entries = []
    for i in range(0, len(args.entries), 3):
        role, label, cmd = args.entries[i:i + 3]
        if role not in ROLES:
            ap.error("unknown role %r" % role)
        words, own_input = shlex.split(cmd), args.input
        if len(words) > 2 and words[-2] == "<":
            words, own_input = words[:-2], words[-1]
        if not words:
            ap.error("empty command for %r" % label)
        entries.append({"role": role, "label": label, "words": with_runner(words, args.emulated),
                        "input": own_input})
    return args, entries


def is_32_bit(path):
    """True for a readable ELF file of class 32 (an i386 program)."""
    try:
        return progtest.is_32_bit(path)
    except OSError:
        return False


def with_runner(words, runner):
    """The command's words, through the 32-bit runner where its program is a
    32-bit one that may be started (one that may not fails to start as it is)."""
    if runner and words[0] != runner and is_32_bit(words[0]) and os.access(words[0], os.X_OK):
        return [runner] + words
    return words


def emulated(args, entry):
    return bool(args.emulated) and entry["words"][0] == args.emulated


def wall_cap(cpu_cap):
    # Only a guard against a run that waits for ever: generous on a loaded machine.
    return 4 * cpu_cap + 30


def cpu_limits(cpu_cap):
    """RLIMIT_CPU's (soft, hard) for a cap: SIGXCPU at the cap, SIGKILL later."""
    return int(cpu_cap), int(cpu_cap) + CPU_GRACE


def prlimit_words(cpu_cap, mem_bytes=None):
    """The prlimit command words that set the caps before the command's own."""
    words = ["prlimit", "--cpu=%d:%d" % cpu_limits(cpu_cap)]
    if mem_bytes:
        words.append("--as=%d" % mem_bytes)
    return words + ["--"]


def over_cpu(rc, cpu, cpu_cap):
    """True when the CPU-time cap ended the run: its SIGXCPU, or the hard
    limit's SIGKILL once the run's CPU time reached the cap."""
    return rc == -signal.SIGXCPU or (rc == -signal.SIGKILL and bool(cpu) and cpu >= cpu_cap)


def deliverable(words, bin_dir, runner=""):
    """(program, changed run) of a command (its words), as the results file has
    them (see the top of this file)."""
    if runner and words[:1] == [runner]:
        words = words[1:]
    if not bin_dir:
        return "", ""
    home = os.path.realpath(bin_dir)

    def shipped(word):
        # A path into the folder, a file there or one that is missing (a
        # program that could not be started is still named).
        return os.sep in word and os.path.dirname(os.path.realpath(word)) == home and \
            not os.path.isdir(word)
    if words and shipped(words[0]):
        return os.path.basename(words[0]), ""
    return "", next((os.path.basename(w) for w in words if shipped(w)), "")


def append_results(path, rows):
    """Appends rows of fields (strings) to the results file, one line each."""
    with open(path, "a") as f:
        for fields in rows:
            f.write("\t".join(str(x).replace("\t", " ").replace("\n", " ") for x in fields) + "\n")


def mem_cap_bytes(args, entry):
    if emulated(args, entry):
        return None
    return int(args.mem_cap * (1 << 30))


def first_line(text, *needles):
    for line in text.splitlines():
        if any(n in line for n in needles):
            return line.strip()
    return ""


def probe(args, entry):
    """One capped run; fills in the verdict, CPU and wall time and peak memory."""
    mem = mem_cap_bytes(args, entry)

    def limits():
        if mem:
            resource.setrlimit(resource.RLIMIT_AS, (mem, mem))
        resource.setrlimit(resource.RLIMIT_CPU, cpu_limits(args.cpu_cap))

    with open(entry["input"], "rb") as stdin, tempfile.TemporaryFile() as err, \
            tempfile.NamedTemporaryFile(mode="r") as peak:
        argv = entry["words"]
        if os.path.exists(PEAK_TOOL):
            argv = [PEAK_TOOL, "-f", "%M", "-o", peak.name, "--"] + argv
        start = time.monotonic()
        try:
            proc = subprocess.Popen(argv, stdin=stdin,
                                    stdout=subprocess.DEVNULL, stderr=err,
                                    preexec_fn=limits, start_new_session=True)
        except (FileNotFoundError, PermissionError) as e:
            entry.update(verdict="not-started", why="could not be started: %s: %s" % (
                argv[0], e.strerror))
            return
        walled = threading.Event()

        def kill():
            walled.set()
            os.killpg(proc.pid, signal.SIGKILL)
        guard = threading.Timer(wall_cap(args.cpu_cap), kill)
        guard.start()
        # wait4 gives the exit status together with the run's own resource use.
        _, status, usage = os.wait4(proc.pid, 0)
        guard.cancel()
        proc.returncode = os.waitstatus_to_exitcode(status)
        wall = time.monotonic() - start
        err.seek(0)
        stderr = err.read().decode(errors="replace")
        peak_kib = usage.ru_maxrss
        for line in peak.read().splitlines():
            # GNU time's report: a line on how the command ended, if not with
            # status 0, then the peak in KiB; it exits with 128 + the signal.
            if line.startswith("Command terminated by signal "):
                proc.returncode = -int(line.split()[-1])
            elif line.strip().isdigit():
                peak_kib = int(line)
    entry.update(rc=proc.returncode, stderr=stderr, wall=wall,
                 cpu=usage.ru_utime + usage.ru_stime, peak_kib=peak_kib,
                 walled=walled.is_set())
    entry["verdict"], entry["why"] = verdict(args, entry)


def verdict(args, e):
    rc, err = e["rc"], e["stderr"]
    report = first_line(err, NOT_RUN_REPORT)
    if rc in NOT_RUN_STATUSES and report.startswith(PEAK_TOOL + NOT_RUN_REPORT):
        return "not-started", "could not be started: %s" % report[len(PEAK_TOOL + NOT_RUN_REPORT):]
    if e["walled"]:
        return "over-wall", "over the cap: wall time over %d s (a guard against waiting for ever; CPU time %s)" % (
            wall_cap(args.cpu_cap), "%.1f s" % e["cpu"])
    if rc == 0:
        return "ok", ""
    if over_cpu(rc, e["cpu"], args.cpu_cap):
        return "over-cpu", "over the cap: CPU time over %g s" % args.cpu_cap
    alloc = first_line(err, "bad_alloc", "annot allocate", "out of memory", "Out of memory",
                       "failed to allocate", "mmap")
    if alloc:
        return "over-mem", "over the cap: memory over %g GiB (%s)" % (args.mem_cap, alloc)
    if rc == -signal.SIGABRT:
        report = first_line(err, "Assertion")
        if report:
            return "assertion", "stopped by its assertion report: %s" % report
        return "signal", "ended by signal SIGABRT: %s" % (first_line(err, "") or "nothing on standard error")
    if rc < 0:
        name = signal.Signals(-rc).name
        return "signal", "ended by signal %s%s" % (
            name, " (memory cap of %g GiB in force)" % args.mem_cap if name == "SIGSEGV" else "")
    return "status", "ended with status %d: %s" % (rc, first_line(err, "") or "nothing on standard error")


def hyperfine_round(args, entries, order):
    """One run of each entry, timed by hyperfine; returns {index: (cpu, wall, rc)}."""
    commands = []
    for i in order:
        e = entries[i]
        words = prlimit_words(args.cpu_cap, mem_cap_bytes(args, e)) + e["words"]
        commands.append("%s < %s" % (shlex.join(words), shlex.quote(e["input"])))
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(["hyperfine", "--runs", "1", "--ignore-failure", "--style", "none",
                        "--output", "null", "--export-json", out.name, *commands],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        results = json.load(open(out.name))["results"]
    times = {}
    for i, r in zip(order, results):
        times[i] = (max(0.0, r["user"] + r["system"]), r["times"][0], r["exit_codes"][0])
    return times


def ratio(value, base, what):
    if base is None:
        return ""
    if base < MIN_CPU:
        return "no x%s (%s under %.2f s)" % (what, what, MIN_CPU)
    return "x%.2f %s" % (value / base, what)


def main(argv):
    args, entries = parse(argv)
    size = os.path.getsize(args.input)
    print("== %s (%s)" % (args.title, human_size(size)), flush=True)
    for e in entries:
        probe(args, e)
    timed = [i for i, e in enumerate(entries) if e["role"] != "slow" and e["verdict"] == "ok"]
    samples = {i: [] for i in timed}
    for r in range(args.runs if timed else 0):
        order = timed[r % len(timed):] + timed[:r % len(timed)]
        for i, (cpu, wall, rc) in hyperfine_round(args, entries, order).items():
            if rc == 0:
                samples[i].append((cpu, wall))
    for i, e in enumerate(entries):
        if i in samples and samples[i]:
            e["cpu_med"] = statistics.median(c for c, _ in samples[i])
            e["wall_med"] = statistics.median(w for _, w in samples[i])
            e["runs"] = len(samples[i])
        elif e["verdict"] == "ok":
            e["cpu_med"], e["wall_med"], e["runs"] = e["cpu"], e["wall"], 1
    floor = next((e.get("cpu_med") for e in entries if e["role"] == "floor"), None)
    ref = next((e.get("cpu_med") for e in entries if e["role"] == "ref"), None)

    width = max(len(e["label"]) for e in entries) + 2
    rows = []
    for e in entries:
        head = "  %-*s" % (width, e["label"])
        if e["verdict"] != "ok":
            print(head + e["why"], flush=True)
            rows.append((e, ""))
            continue
        how = "once" if e["role"] == "slow" or e["runs"] == 1 else "median of %d" % e["runs"]
        parts = ["CPU %8.3f s  wall %8.3f s  (%s)  peak %8.1f MiB" % (
            e["cpu_med"], e["wall_med"], how, e["peak_kib"] / 1024)]
        r_ref = ""
        if e["role"] in ("prog", "slow", "ref"):
            if e["role"] != "ref":
                r_ref = ratio(e["cpu_med"], ref, "ref")
            parts.append(ratio(e["cpu_med"], floor, "floor"))
            parts.append(r_ref)
        print(head + "  ".join(p for p in parts if p), flush=True)
        rows.append((e, r_ref))
    if args.results:
        append_results(args.results, [
            [args.script, args.title, e["label"], e["role"], e["verdict"],
             "%.4f" % e["cpu_med"] if e.get("cpu_med") is not None else "",
             "" if e["verdict"] == "not-started" else "%.1f" % (e["peak_kib"] / 1024),
             r_ref.split()[0][1:] if r_ref.startswith("x") else "",
             e["why"], *deliverable(e["words"], args.bin, args.emulated)]
            for e, r_ref in rows])
    if any(e["verdict"] == "not-started" for e in entries):
        sys.exit(NOT_STARTED_STATUS)


def human_size(n):
    for unit in ("B", "KB", "MB", "GB"):
        if n < 1000 or unit == "GB":
            return ("%d %s" if unit == "B" else "%.1f %s") % (n, unit)
        n /= 1000


if __name__ == "__main__":
    main(sys.argv[1:])
