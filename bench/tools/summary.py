#!/usr/bin/env python3
"""One line per program over the last results of every benchmark script: its
expected judging outcome, what the benchmarks showed, and whether the two agree.

  summary.py <outcomes.tsv> <results folder>

A program "shows" time limit exceeded when a run of it went over the CPU-time
cap, or took at least LARGE times the reference's CPU time on the same input;
memory limit exceeded when a run went over the memory cap. Wrong answers are
the tests' business: the benchmarks only say how fast such a program is.

A run that could not be started (verdict not-started: the program not found,
or not executable) shows nothing at all: a program with such a row is named
as not measured there, whatever its other rows show.

A wall-time cap is no such evidence by itself: a live game (merge_live.py) is
stopped at its wall-time cap by the test interactor, whose own time takes most
of it, and compare.py's wall-time guard only catches a run that waits. A live
game is judged by the player's own evidence instead: the rounds it played and
its own CPU time, a stopped game's too, set against the reference's in the
same game, the reference's CPU time taken as at least MIN_CPU.

Only runs of a program as shipped count for it: the rows whose program field
(written by compare.py and merge_live.py) names it. Runs of it under a changed
set-up (another environment, a wrapper: the rows that name it as the changed
run instead) follow its line, one line per label, marked as not the program as
shipped, and count toward no verdict. Results files written before those
fields existed count by the first word of the label; the summary ends with a
note naming them. So does it name the results files whose wall-time stops
carry no CPU time of the player's own among the fields (compare.py's guard,
and live games written before the rounds and that CPU time were fields):
those stops count toward no verdict.
"""

import glob
import os
import sys

LARGE = 10.0
MIN_CPU = 0.01  # s: a reference's CPU time below it is taken as MIN_CPU
FEW = 3  # inputs named in a list before "and N more"


def load_results(folder):
    """(rows by program as shipped, rows of changed runs by program and label,
    rows that run no deliverable by label, results files without the program
    fields, results files with wall-time stops but no CPU time of the
    player's own). A live game's row also has its rounds, the player's own
    CPU time and the wall-time cap, and the reference's row of the same game
    ("ref", None where the game had no reference)."""
    shipped, changed, other, old, no_own_cpu = {}, {}, {}, [], []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        refs, live = {}, []
        for line in open(path):
            f = line.rstrip("\n").split("\t")
            if len(f) < 9 or f[3] == "floor":
                continue
            script, title, label, role, verdict, cpu, peak, ratio, why = f[:9]
            row = {"script": script, "title": title, "label": label, "verdict": verdict,
                   "role": role, "ratio": float(ratio) if ratio else None, "why": why,
                   "live": len(f) > 13 and f[11] != ""}
            if row["live"]:
                row.update(rounds=int(f[11]), own_cpu=float(f[12]), wall_cap=float(f[13]))
                live.append(row)
            elif verdict == "over-wall" and os.path.basename(path) not in no_own_cpu:
                no_own_cpu.append(os.path.basename(path))
            if role == "ref":
                refs[script, title] = row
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
        for row in live:
            ref = refs.get((row["script"], row["title"]))
            row["ref"] = ref if ref is not None and ref["live"] else None
    return shipped, changed, other, old, no_own_cpu


def shown(rows):
    """What the rows show, as (CPU time over, wall time over, memory over,
    other stops, ratio rows from the largest down, live games, runs that could
    not be started). A live game
    that ended or was stopped by its wall-time cap is only among the live
    games, and its ratio there; the reference's own live games are not."""
    games = [r for r in rows if r["live"] and r["verdict"] in ("ok", "over-wall") and
             r["role"] != "ref"]
    rest = [r for r in rows if r not in games]
    over_cpu = [r for r in rest if r["verdict"] == "over-cpu"]
    over_wall = [r for r in rest if r["verdict"] == "over-wall"]
    over_mem = [r for r in rest if r["verdict"] == "over-mem"]
    stopped = [r for r in rest if r["verdict"] in ("assertion", "signal", "status")]
    ratios = sorted((r for r in rest if r["ratio"] is not None), key=lambda r: -r["ratio"])
    not_started = [r for r in rest if r["verdict"] == "not-started"]
    return over_cpu, over_wall, over_mem, stopped, ratios, games, not_started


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


def seconds(s):
    return ("%.1f s" if s >= 1 else "%.3f s") % s


def own_ratio(row):
    """A live game's: the player's own CPU time to the reference's in the same
    game, taken as at least MIN_CPU; None where the reference did not end it."""
    ref = row["ref"]
    if ref is None or ref["verdict"] != "ok":
        return None
    return row["own_cpu"] / max(ref["own_cpu"], MIN_CPU)


def game(row):
    """A live game, by the player's own evidence: how it ended, its rounds and
    its own CPU time, each against the reference's in the same game."""
    ref = row["ref"]
    rounds = "%d round%s" % (row["rounds"], "" if row["rounds"] == 1 else "s")
    if row["verdict"] == "over-wall":
        text = "%s: still playing at the %g s wall-time cap after %s" % (
            named(row), row["wall_cap"], rounds)
    else:
        text = "%s: ended after %s" % (named(row), rounds)
    if own_ratio(row) is None:
        return "%s, its own CPU time %s (%s)" % (
            text, seconds(row["own_cpu"]),
            "%s did not end this game" % ref["label"] if ref else "no reference in this game")
    return "%s to %s's %d, its own CPU time %s to %s's %s (%s%s)" % (
        text, ref["label"], ref["rounds"], seconds(row["own_cpu"]), ref["label"],
        seconds(ref["own_cpu"]), times(own_ratio(row)),
        ", %s's taken as %g s" % (ref["label"], MIN_CPU) if ref["own_cpu"] < MIN_CPU else "")


def evidence(rows):
    """(ratio, text) of the rows' ratios to the reference, live games'
    included, from the largest down."""
    _, _, _, _, ratios, games, _ = shown(rows)
    found = [(r["ratio"], times_ref(r)) for r in ratios] + \
        [(own_ratio(r), game(r)) for r in games if own_ratio(r) is not None]
    return sorted(found, key=lambda e: -e[0])


def describe(rows):
    over_cpu, over_wall, over_mem, stopped, ratios, games, not_started = shown(rows)
    parts = []
    if not_started:
        parts.append("%s (%s)" % (not_started[0]["why"], listing(not_started)))
    if over_cpu:
        parts.append("over the CPU-time cap on %s" % listing(over_cpu))
    if over_wall:
        parts.append("over the wall-time cap on %s" % listing(over_wall))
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
    elif not games and all(r["role"] == "ref" and r["verdict"] == "ok" for r in rows):
        parts.append("within the caps on every input")
    if games:
        parts.append("in live games, %s" % "; ".join(game(r) for r in games))
    return "; ".join(parts) or "no timed run"


def agreement(kind, rows):
    over_cpu, over_wall, over_mem, stopped, ratios, games, not_started = shown(rows)
    if not_started:
        return "NOT MEASURED: a run could not be started (run the script again once it can)"
    found = evidence(rows)
    large = [e for e in found if e[0] >= LARGE]
    walled = over_wall + [r for r in games if r["verdict"] == "over-wall"]
    # A wall-time cap alone is not the program's own doing.
    only_wall = "stopped only by a wall-time cap" if walled else ""
    if kind == "accepted":
        if over_cpu or walled or over_mem or stopped:
            return "DISAGREES: a run did not finish within the caps"
        if large:
            # The evidence of time limit exceeded everywhere else.
            return "look at: %s%s" % (large[0][1], "" if len(large) == 1 else
                                      " (%g x or more on %d inputs)" % (LARGE, len(large)))
        return "agrees"
    if kind == "tle":
        return "agrees" if over_cpu or large else \
            "DISAGREES: never over the CPU-time cap, never %g x the reference%s" % (
                LARGE, " (%s)" % only_wall if walled else "")
    if kind == "tle-mle":
        return "agrees" if over_cpu or over_mem or large else \
            "DISAGREES: never over the CPU-time or memory cap, never %g x the reference%s" % (
                LARGE, " (%s)" % only_wall if walled else "")
    if kind in ("tle-wa", "tle-accepted"):
        # Slow or not, one of the two outcomes fits what the benchmarks show.
        if over_cpu:
            seen = "slow: over the CPU-time cap on %s" % listing(over_cpu)
        elif large:
            seen = "slow: %s" % large[0][1]
        else:
            seen = "at most %s the reference: within reach of it" % times(found[0][0]) \
                if found else "no ratio to the reference"
            if walled:
                seen += "; %s" % only_wall
        return "either fits (%s)" % seen
    if kind == "wa":
        return "speed only (its wrong answers are shown by the tests)"
    return "outcome not stated"


def main(outcomes_path, folder):
    shipped, changed, other, old, no_own_cpu = load_results(folder)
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
    if no_own_cpu:
        print("(wall-time stops without the player's own CPU time among the fields, which count"
              " toward no verdict: %s)" % ", ".join(no_own_cpu))


if __name__ == "__main__":
    main(*sys.argv[1:3])
