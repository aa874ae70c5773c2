#!/usr/bin/env python3
"""One line per program over the last results of every benchmark script: its
expected judging outcome, what the benchmarks showed, and whether the two agree.

  summary.py <outcomes.tsv> <results folder>

A program "shows" time limit exceeded when a run of it went over the CPU-time
cap, or took at least LARGE times the reference's CPU time on the same input;
memory limit exceeded when a run went over the memory cap. Wrong answers are
the tests' business: the benchmarks only say how fast such a program is.

Only runs of a program as shipped count for it: the rows whose program field
(written by compare.py and merge_live.py) names it. Runs of it under a changed
set-up (another environment, a wrapper: the rows that name it as the changed
run instead) follow its line, one line per label, marked as not the program as
shipped, and count toward no verdict. Results files written before those
fields existed count by the first word of the label; the summary ends with a
note naming them.
"""

import glob
import os
import sys

LARGE = 10.0
FEW = 3  # inputs named in a list before "and N more"


def load_results(folder):
    """(rows by program as shipped, rows of changed runs by program and label,
    rows that run no deliverable by label, results files without the program
    fields)."""
    shipped, changed, other, old = {}, {}, {}, []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        for line in open(path):
            f = line.rstrip("\n").split("\t")
            if len(f) < 9 or f[3] == "floor":
                continue
            script, title, label, role, verdict, cpu, peak, ratio, why = f[:9]
            row = {"script": script, "title": title, "label": label, "verdict": verdict,
                   "role": role, "ratio": float(ratio) if ratio else None, "why": why}
            if len(f) > 9:
                program, runs = f[9], f[10] if len(f) > 10 else ""
            else:
                program, runs = label.split()[0], ""
                if os.path.basename(path) not in old:
                    old.append(os.path.basename(path))
            if program:
                shipped.setdefault(program, []).append(row)
            elif runs:
                changed.setdefault(runs, {}).setdefault(label, []).append(row)
            else:
                other.setdefault(label, []).append(row)
    return shipped, changed, other, old


def shown(rows):
    """What the rows show, as (time over, memory over, other stops, ratio rows
    from the largest down)."""
    over_time = [r for r in rows if r["verdict"] in ("over-cpu", "over-wall")]
    over_mem = [r for r in rows if r["verdict"] == "over-mem"]
    stopped = [r for r in rows if r["verdict"] in ("assertion", "signal", "status")]
    ratios = sorted((r for r in rows if r["ratio"] is not None), key=lambda r: -r["ratio"])
    return over_time, over_mem, stopped, ratios


def named(row):
    """The row's input, quoted: titles hold commas and semicolons of their own."""
    return '"%s"' % row["title"]


def listing(rows):
    """The inputs of the rows: the first FEW, then how many more."""
    more = len(rows) - FEW
    return ", ".join(named(r) for r in rows[:FEW]) + (" and %d more" % more if more > 0 else "")


def times(ratio):
    """A ratio to the reference: one decimal, two below 1 (0.04, not 0.0)."""
    return ("%.1f x" if ratio >= 1 else "%.2f x") % ratio


def times_ref(row):
    return "%s the reference on %s" % (times(row["ratio"]), named(row))


def describe(rows):
    over_time, over_mem, stopped, ratios = shown(rows)
    parts = []
    if over_time:
        parts.append("over the time cap on %s" % listing(over_time))
    if over_mem:
        parts.append("over the memory cap on %s" % listing(over_mem))
    if stopped:
        first, rest = stopped[0], stopped[1:]
        parts.append("%s (%s)%s" % (first["why"], named(first),
                                    ", and %d more stop%s on %s" % (
                                        len(rest), "" if len(rest) == 1 else "s", listing(rest))
                                    if rest else ""))
    if ratios:
        parts.append("at most %s" % times_ref(ratios[0]))
    elif all(r["role"] == "ref" and r["verdict"] == "ok" for r in rows):
        parts.append("within the caps on every input")
    return "; ".join(parts) or "no timed run"


def agreement(kind, rows):
    over_time, over_mem, stopped, ratios = shown(rows)
    large = [r for r in ratios if r["ratio"] >= LARGE]
    if kind == "accepted":
        if over_time or over_mem or stopped:
            return "DISAGREES: a run did not finish within the caps"
        if large:
            # The evidence of time limit exceeded everywhere else.
            return "look at: %s%s" % (times_ref(large[0]), "" if len(large) == 1 else
                                      " (%g x or more on %d inputs)" % (LARGE, len(large)))
        return "agrees"
    if kind == "tle":
        return "agrees" if over_time or large else \
            "DISAGREES: never over the time cap, never %g x the reference" % LARGE
    if kind == "tle-mle":
        return "agrees" if over_time or over_mem or large else \
            "DISAGREES: never over a cap, never %g x the reference" % LARGE
    if kind in ("tle-wa", "tle-accepted"):
        # Slow or not, one of the two outcomes fits what the benchmarks show.
        if over_time:
            seen = "slow: over the time cap on %s" % listing(over_time)
        elif large:
            seen = "slow: %s" % times_ref(large[0])
        elif ratios:
            seen = "at most %s the reference: within reach of it" % times(ratios[0]["ratio"])
        else:
            seen = "no ratio to the reference"
        return "either fits (%s)" % seen
    if kind == "wa":
        return "speed only (its wrong answers are shown by the tests)"
    return "outcome not stated"


def main(outcomes_path, folder):
    shipped, changed, other, old = load_results(folder)
    outcomes = [l.rstrip("\n").split("\t") for l in open(outcomes_path) if not l.startswith("#")]
    known = {p for p, _, _ in outcomes}
    width = max(len(p) for p in known | set(shipped) | set(changed)) + 2
    extra = [(p, "", "not in outcomes.tsv") for p in sorted((set(shipped) | set(changed)) - known)]
    for program, kind, text in outcomes + extra:
        rows = shipped.get(program)
        if rows:
            print("%-*s%s | %s | %s" % (width, program, text, describe(rows), agreement(kind, rows)))
        elif program in changed:
            print("%-*s%s | not benchmarked as shipped in the last results" % (width, program, text))
        else:
            print("%-*s%s | not benchmarked in the last results" % (width, program, text))
        for label, variant in changed.get(program, {}).items():
            print("%-*s  not the program as shipped: %s | %s | counts toward no verdict"
                  % (width, "", label, describe(variant)))
    for label, rows in other.items():
        print("%-*s  runs no program as shipped: %s | %s" % (width, "", label, describe(rows)))
    if old:
        print("(results written before the program fields, counted by their labels' first word: %s;"
              " run those scripts again)" % ", ".join(old))


if __name__ == "__main__":
    main(*sys.argv[1:3])
