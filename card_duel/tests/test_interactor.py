"""The test interactor and the test model themselves: the bot kinds they draw
from, and the protocol faults the interactor must catch."""

import sys
from collections import defaultdict

import progtest
from duel_model import HANDS, INDEX, beaten, check8_accepts, invalid_hands, parse_transcript, support
from progtest import ProgramTestCase

# A stand-in player: plays `card` every turn and reads a reply after each,
# `lines` times (once a reply is no integer, or the input has ended, it reads
# no more); then writes `extra`, optionally waits for more input, and exits
# with `status`. `before` is written ahead of the first card line.
PLAYER = r"""
import sys, time
card, lines, extra, status, before, sleep = sys.argv[1:7]
out = sys.stdout
out.write(before)
reading = True
for i in range(int(lines)):
    if float(sleep) and i == 10:
        time.sleep(float(sleep))
    out.write(card + "\n"); out.flush()
    if reading:
        reply = sys.stdin.readline().strip()
        reading = reply.lstrip("-").isdigit()
out.write(extra); out.flush()
if status == "wait":
    sys.stdin.readline()
sys.exit(0 if status == "wait" else int(status))
"""


def run_fake(bot, stdin="", card="1", lines=3000, extra="", status=0, before="", sleep=0,
             timeout_ms=None):
    timeout_ms = timeout_ms or int(progtest.scaled(20000))
    args = ["--timeout-ms", timeout_ms, *bot, "--", sys.executable, "-c", PLAYER,
            card, lines, extra, status, before, sleep]
    return progtest.run("duel-interactor", stdin, args=args, timeout=120)


class ModelTables(ProgramTestCase):
    def test_hand_indices(self):
        for index, hand in [(0, (1, 2, 3, 4, 5, 6)), (1, (1, 2, 3, 4, 6, 5)), (3, (1, 2, 3, 5, 6, 4)),
                            (185, (2, 4, 5, 6, 3, 1)), (719, (6, 5, 4, 3, 2, 1))]:
            self.assertEqual(INDEX[hand], index)

    def test_kind_sizes_overlaps_and_mirrors(self):
        self.assertEqual([len(support(k)) for k in range(8)], [1, 1, 36, 36, 32, 32, 162, 162])
        asc, desc = INDEX[(1, 2, 3, 4, 5, 6)], INDEX[(6, 5, 4, 3, 2, 1)]
        self.assertEqual([k for k in range(8) if asc in support(k)], [0, 2, 4, 6])
        self.assertEqual([k for k in range(8) if desc in support(k)], [1, 3, 5, 7])
        self.assertLessEqual(support(2) | support(4), support(6))
        self.assertLessEqual(support(3) | support(5), support(7))
        mirror = lambda i: INDEX[tuple(7 - c for c in HANDS[i])]
        for k in (0, 2, 4, 6):
            self.assertEqual({mirror(i) for i in support(k)}, support(k + 1))

    def test_check8_rule(self):
        # Among hands exactly the two-largest ones; besides, lists with a
        # repeated card.
        self.assertEqual({i for i, h in enumerate(HANDS) if check8_accepts(h)}, support(5))
        self.assertTrue(check8_accepts((4, 4, 6, 3, 2, 1)))
        self.assertFalse(check8_accepts((4, 6, 3, 5, 2, 1)))

    def test_first_round_hand_beats(self):
        self.assertEqual([beaten()[k][185] for k in range(8)], [1, 1, 20, 3, 32, 10, 84, 46])


class BotDraws(ProgramTestCase):
    def test_each_kind_plays_only_its_hands(self):
        for kind in range(8):
            with self.subTest(kind=kind):
                r = run_fake(["--kind", kind, "--seed", 11 + kind])
                self.assertEqual(r.rc, 0, r.out[-300:])
                rounds, wins, ok = parse_transcript(r.out)
                seen = {INDEX[tuple(int(t) for t in replies)] for _, replies in rounds}
                self.assertLessEqual(seen, support(kind))
                self.assertGreaterEqual(len(seen), min(len(support(kind)), 100))

    def test_same_seed_same_game_other_seed_other_game(self):
        a, b, c = (run_fake(["--kind", 6, "--seed", s]).out for s in (5, 5, 6))
        self.assertEqual(a, b)
        self.assertNotEqual(a, c)

    def test_won_rounds(self):
        cases = [
            (["--kind", 0, "--seed", 1], "", "6", 500),  # 6 against 1..6: five turns won
            (["--kind", 1, "--seed", 1], "", "1", 0),
            (["--script"], "1 2 3 4 5 6\n4 4 4 4 4 4\n5 5 5 5 5 5\n", "4", 1),
            (["--script"], "1 1 1 1 1 x\n", "2", 0),  # a reply that is no number: not won
        ]
        for bot, script, card, wins in cases:
            with self.subTest(bot=bot, script=script, card=card):
                r = run_fake(bot, script, card=card)
                self.assertEqual(r.rc, 0, r.out[-300:])
                self.assertEqual(parse_transcript(r.out)[1], wins)

    def test_invalid_hands(self):
        # A player that goes through `cards` over and over, one per turn.
        cycle = ("import sys\n"
                 "cards = sys.argv[1]\n"
                 "for i in range(3000):\n"
                 "    print(cards[i % len(cards)], flush=True); sys.stdin.readline()\n")
        cases = [("123456", 0), ("654321" + "123455", 250), ("6", 500)]
        for cards, invalid in cases:
            with self.subTest(cards=cards):
                r = progtest.run("duel-interactor", "",
                                 args=["--kind", 5, "--seed", 1, "--", sys.executable, "-c", cycle, cards],
                                 timeout=60)
                self.assertEqual(r.rc, 0, r.out[-300:])
                self.assertEqual(invalid_hands(r.out), invalid)


class ProtocolFaults(ProgramTestCase):
    def test_faults_are_reported(self):
        kind = ["--kind", 2, "--seed", 3]
        cases = [
            (dict(card="7"), "card line 1 is \"7\""),
            (dict(card="1 2"), "not one card"),
            (dict(card="0"), "not one card"),
            (dict(card="1\n1"), "wrote again before reading"),
            (dict(before="3\n"), "wrote again before reading"),
            (dict(lines=2999), "output ended after 2999 card lines"),
            (dict(extra="1\n"), "wrote after the last round"),
            (dict(status=3), "exit status 3"),
        ]
        for player, message in cases:
            with self.subTest(player=player):
                self.assert_protocol_error(run_fake(kind, **player), message)

    def test_silent_player_is_stopped(self):
        # The time-out only catches a hang: the fake players below never write
        # again, so any time-out long enough for a loaded machine shows it.
        kind = ["--kind", 2, "--seed", 3]
        cases = [
            (dict(status="wait"), "no output within 10000 ms after card line 3000"),
            (dict(sleep=3600), "no output within 10000 ms after card line 10"),
        ]
        for player, message in cases:
            with self.subTest(player=player):
                self.assert_protocol_error(run_fake(kind, timeout_ms=10000, **player), message)

    def assert_protocol_error(self, r, message):
        self.assertEqual(r.rc, 1, r.out[-300:])
        last = r.out.splitlines()[-1]
        self.assertTrue(last.startswith("protocol error: "), last)
        self.assertIn(message, last)

    def test_player_may_stop_waiting_once_replies_end_or_break(self):
        # After the script runs out (or sends no number) the player's reads
        # fail at once; writing its cards without waiting is then fine.
        for script in ("", "1 2 3\n", "1 2 x 4 5\n", "1 2 99999999999 4\n"):
            with self.subTest(script=script):
                r = run_fake(["--script"], script)
                self.assertEqual(r.rc, 0, r.out[-300:])
                self.assertEqual(r.out.splitlines()[-1], "ok")

    def test_player_may_end_while_replies_are_still_sent(self):
        # A player whose read failed writes its remaining cards at once and
        # ends; the replies still queued for it are no longer its concern.
        quick = ("import os, sys\n"
                 "sys.stdout.write('1\\n'); sys.stdout.flush(); sys.stdin.readline()\n"
                 "sys.stdout.write('1\\n' * 2999); sys.stdout.flush(); os._exit(0)\n")
        script = "x\n" + "1\n" * 2999
        for attempt in range(3):
            r = progtest.run("duel-interactor", script, args=["--script", "--", sys.executable, "-c", quick],
                             timeout=60)
            self.assertEqual(r.rc, 0, r.out[-300:])
            self.assertEqual(r.out.splitlines()[-1], "ok")


if __name__ == "__main__":
    progtest.main()
