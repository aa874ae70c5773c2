#!/usr/bin/env python3
"""One line per program over the last results of every benchmark script: its
expected judging outcome, what the benchmarks showed, and whether the two agree.

  summary.py <outcomes.tsv> <results folder>

A program "shows" time limit exceeded when a run of it went over the CPU-time
cap, or took at least LARGE times the reference's CPU time on the same input;
memory limit exceeded when a run went over the memory cap. Wrong answers are
the tests' business: the benchmarks only say how fast such a program is.
"""

import glob
import os
import sys

LARGE = 10.0


def load_results(folder):
    by_program = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        for line in open(path):
            f = line.rstrip("\n").split("\t")
            if len(f) < 9 or f[3] == "floor":
                continue
            script, title, label, role, verdict, cpu, peak, ratio, why = f[:9]
            program = label.split()[0]
            by_program.setdefault(program, []).append({
                "script": script, "title": title, "verdict": verdict, "role": role,
                "ratio": float(ratio) if ratio else None, "why": why})
    return by_program


def shown(rows):
    """What the rows show, as (time over, memory over, other stops, largest ratio row)."""
    over_time = [r for r in rows if r["verdict"] in ("over-cpu", "over-wall")]
    over_mem = [r for r in rows if r["verdict"] == "over-mem"]
    stopped = [r for r in rows if r["verdict"] in ("assertion", "signal", "status")]
    ratios = [r for r in rows if r["ratio"] is not None]
    top = max(ratios, key=lambda r: r["ratio"]) if ratios else None
    return over_time, over_mem, stopped, top


def describe(rows):
    over_time, over_mem, stopped, top = shown(rows)
    parts = []
    if over_time:
        parts.append("over the time cap on %s" % ", ".join(r["title"] for r in over_time[:2]))
    if over_mem:
        parts.append("over the memory cap on %s" % ", ".join(r["title"] for r in over_mem[:2]))
    for r in stopped[:1]:
        parts.append("%s (%s)" % (r["why"], r["title"]))
    if top:
        parts.append("at most x%.1f the reference (%s)" % (top["ratio"], top["title"]))
    elif all(r["role"] == "ref" and r["verdict"] == "ok" for r in rows):
        parts.append("within the caps on every input")
    return "; ".join(parts) or "no timed run"


def agreement(kind, rows):
    over_time, over_mem, stopped, top = shown(rows)
    large = top is not None and top["ratio"] >= LARGE
    if kind == "accepted":
        bad = over_time or over_mem or stopped
        return "DISAGREES: a run did not finish within the caps" if bad else "agrees"
    if kind == "tle":
        return "agrees" if over_time or large else \
            "DISAGREES: never over the time cap, never x%g the reference" % LARGE
    if kind == "tle-mle":
        return "agrees" if over_time or over_mem or large else \
            "DISAGREES: never over a cap, never x%g the reference" % LARGE
    if kind == "tle-wa":
        return "agrees (slow)" if over_time or large else \
            "agrees only through wrong answers: its time stays below x%g the reference" % LARGE
    if kind == "tle-accepted":
        return "agrees (%s)" % ("slow" if over_time or large else "within reach of the reference")
    if kind == "wa":
        return "speed only (its wrong answers are shown by the tests)"
    return "outcome not stated"


def main(outcomes_path, folder):
    results = load_results(folder)
    outcomes = [l.rstrip("\n").split("\t") for l in open(outcomes_path) if not l.startswith("#")]
    width = max(len(p) for p, _, _ in outcomes) + 2
    for program, kind, text in outcomes:
        rows = results.get(program)
        if not rows:
            print("%-*s%s | not benchmarked in the last results" % (width, program, text))
            continue
        print("%-*s%s | %s | %s" % (width, program, text, describe(rows), agreement(kind, rows)))


if __name__ == "__main__":
    main(*sys.argv[1:3])
