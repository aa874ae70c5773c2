"""Playing recorded games through the test interactor, for the player tests."""

import progtest
from duel_model import parse_transcript

# Waits only to catch a hung player: a loaded machine, or a sanitizer build,
# may be slow to answer a line, and no test depends on how slow. progtest
# stretches both for slow builds.
LINE_TIMEOUT_S = 60
GAME_TIMEOUT_S = 900


def play(test, program, stdin="", kind=None, seed=0):
    """One game of `program` through the interactor, against the scripted
    replies of `stdin` or a bot of `kind` seeded with `seed`. Checks that the
    interactor saw no protocol fault; returns (transcript, player's stderr)."""
    bot = ["--script"] if kind is None else ["--kind", kind, "--seed", seed]
    line_timeout_ms = int(progtest.scaled(LINE_TIMEOUT_S * 1000))
    r = progtest.run("duel-interactor", stdin,
                     args=["--timeout-ms", line_timeout_ms, *bot, "--", progtest.program(program)],
                     timeout=GAME_TIMEOUT_S)
    test.assertEqual(r.rc, 0, r.out[-300:])
    test.assertEqual(r.out.splitlines()[-1], "ok")
    return r.out, r.err


def rounds_of(*parts):
    """Script text from (reply list, number of rounds) pairs and bare tokens."""
    out = []
    for p in parts:
        if isinstance(p, tuple):
            out += [p[0]] * p[1]
        else:
            out.append(p)
    return "\n".join(out) + "\n"


def runs(rounds):
    """[(hand as six digits, number of consecutive rounds)] of a transcript."""
    out = []
    for hand, _ in rounds:
        h = "".join(map(str, hand))
        if out and out[-1][0] == h:
            out[-1][1] += 1
        else:
            out.append([h, 1])
    return [tuple(x) for x in out]


def hands_played(test, transcript):
    """The player's hands of the 500 rounds, each as six digits."""
    rounds, _, ok = parse_transcript(transcript)
    test.assertTrue(ok)
    test.assertEqual(len(rounds), 500)
    return ["".join(map(str, hand)) for hand, _ in rounds]
