"""Every program in bin/ and one small input for each, for the tests that run
all of them the same way."""

import os
import re

import progtest

# One small input per problem, by the programs' name prefix, as in the README.
DUEL_REPLIES = "1 2 3 4 5 6\n" * 500
INPUTS = {
    "graft-": "1\n1\n4\n1\n2\n1 2\n1 1\n",
    "chain-": "2\n3 1\nab ba aa\n1 5\nxyz\n",
    "window-": "1\n3 3\n3 2 1\n",
    "cycle-": "1\n3 3\n1 2 1\n2 3 2\n3 1 3\n",
    "range-": "1\n5 1\n2 2 3 3 1\n1 5\n",
    "duel-": DUEL_REPLIES,
    "merge-game": "1\n1 3\n2\n100\nreplace 2\nreplace 1\ndone\n",
    "prefix-": "1\n3\n3 1 6 2 1 3\n",
    "xor-levelling": "1\n2\n5 9\n",
    "divisor-tally": "3\n1000000000000000\n2000000000000000\n6000000000000000\n",
}
ARGS = {"graft-casewriter": ["42"]}


def programs():
    return sorted(os.listdir(progtest.BIN_DIR))


def input_of(name):
    found = [text for prefix, text in INPUTS.items() if name.startswith(prefix)]
    return found[0] if len(found) == 1 else None


def without_times(err):
    """Standard error with the milliseconds of a timing line left out."""
    return re.sub(r"Execution time: \d+ ms", "Execution time: N ms", err)


def outcome(result):
    """What a run gave, the milliseconds of a timing line left out."""
    return (result.rc, result.out, without_times(result.err))
