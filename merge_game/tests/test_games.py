"""The players against the test interactor. merge-game takes the winning
side, as the exhaustive solver of the game finds it, and wins every game
against every strategy of the interactor; each variant player has the outcome
its play gives it."""

import random

import progtest
from game_solver import GameSolver
from interactor import GameTest, Perfect, ReplaceLoop, play, random_test, strategies
from progtest import ProgramTestCase

SMALL_N, SMALL_M = 4, 6


class Solvers:
    """One exhaustive solution per (m, win string), shared by all games."""

    def __init__(self, max_n):
        self.max_n = max_n
        self.cache = {}

    def __call__(self, test):
        key = (test.m, test.s)
        if key not in self.cache:
            self.cache[key] = GameSolver(test.m, test.s, self.max_n)
        return self.cache[key]


class SolverCases(ProgramTestCase):
    """The oracle itself, on positions whose value follows from the rules."""

    def test_known_positions(self):
        cases = [  # m, s, values, first player wins
            (1, "1", [0, 0], True),
            (1, "0", [0, 0, 0], False),   # no replace can be answered
            (3, "110", [1, 1], True),     # the sum is the only zero: replace
            (3, "100", [2], False),       # two zeros: the answers stay on them
            (4, "0111", [2, 2], True),
            (5, "11110", [1, 2, 3], True),
            (2, "00", [1], False),
        ]
        for m, s, values, wins in cases:
            with self.subTest(m=m, s=s, values=values):
                self.assertEqual(GameSolver(m, s, 3).first_player_wins(values), wins)


class Games(ProgramTestCase):
    solvers = Solvers(SMALL_N)

    def play_all(self, seed, runs, tests_per_run, max_n, max_m, perfect):
        rng = random.Random(seed)
        for strategy in strategies(rng, self.solvers):
            if strategy.name == "perfect" and not perfect:
                continue
            for run in range(runs):
                tests = [random_test(rng, max_n, max_m) for _ in range(tests_per_run)]
                result = play("merge-game", tests, strategy)
                where = f"strategy {strategy.name}, run {run}"
                self.assertIsNone(result.error, f"{where}: {result.error}\n{result.transcript}")
                self.assertEqual(result.rc, 0, f"{where}: {result.err[-500:]}")
                self.assertEqual(result.rest, "", where)
                self.assertEqual(len(result.outcomes), len(tests))
                yield strategy, tests, result

    def test_takes_the_winning_side_and_wins(self):
        for strategy, tests, result in self.play_all(9001, 4, 50, SMALL_N, SMALL_M, True):
            for test, outcome in zip(tests, result.outcomes):
                wins = self.solvers(test).first_player_wins(test.values)
                expected = "Alice" if wins else "Bob"
                what = f"{strategy.name}: {test}"
                self.assertEqual(outcome.side, expected, what)
                self.assertEqual(outcome.winner, outcome.side, what)

    def test_wins_larger_games(self):
        # Positions too large for the solver: the side cannot be checked, the
        # win can.
        for strategy, tests, result in self.play_all(77, 2, 25, 60, 40, False):
            for test, outcome in zip(tests, result.outcomes):
                self.assertEqual(outcome.winner, outcome.side, f"{strategy.name}: {test}")


def sum_residue(test):
    return sum(test.values) % test.m


class VariantGames(ProgramTestCase):
    """Whole games of the six variant players on random small tests. Where a
    player breaks the protocol or never ends a test, the interactor stops the
    run, so those tests are played one per run."""
    solvers = Solvers(SMALL_N)
    COUNT = 60

    def random_tests(self, seed, count=COUNT):
        rng = random.Random(seed)
        return [random_test(rng, SMALL_N, SMALL_M) for _ in range(count)]

    def first_wins(self, test):
        return self.solvers(test).first_player_wins(test.values)

    def play_ok(self, program, tests, strategy):
        """All tests in one run; no breach of the protocol. Returns the outcomes."""
        result = play(program, tests, strategy)
        where = f"{program}, strategy {strategy.name}"
        self.assertIsNone(result.error, f"{where}: {result.error}\n{result.transcript}")
        self.assertEqual((result.rc, result.rest), (0, ""), f"{where}: {result.err[-500:]}")
        self.assertEqual(len(result.outcomes), len(tests))
        return result.outcomes

    def each_strategy(self, seed):
        rng = random.Random(seed)
        return strategies(rng, self.solvers)

    def games_on_merge_games_side(self, program, seed):
        """Random tests against every strategy; the player takes merge-game's
        side on each. Yields (test, outcome, description)."""
        tests = self.random_tests(seed)
        for strategy in self.each_strategy(seed + 1):
            for test, outcome in zip(tests, self.play_ok(program, tests, strategy)):
                what = f"{strategy.name}: {test}"
                self.assertEqual(outcome.side, "Alice" if self.first_wins(test) else "Bob", what)
                yield test, outcome, what

    def test_fixedtarget_takes_merge_games_side_and_wins_as_first_player(self):
        for _, outcome, what in self.games_on_merge_games_side("merge-game-fixedtarget", 1):
            if outcome.side == "Alice":
                self.assertEqual(outcome.winner, "Alice", what)

    def test_fixedtarget_second_answer_leaves_the_zeros(self):
        # S = 0, j = 1: the answers walk the sum 0, 1, 2, and 2 is a '1'.
        # merge-game's answers go back to 0 instead, and it keeps the win.
        test = GameTest(5, [0], "00111")
        for program, winner in [("merge-game-fixedtarget", "Alice"), ("merge-game", "Bob")]:
            with self.subTest(program):
                outcomes = self.play_ok(program, [test], ReplaceLoop(random.Random(3), 2))
                self.assertEqual(outcomes[0].side, "Bob")
                self.assertEqual(outcomes[0].winner, winner)

    def test_quickdone_loses_where_merge_game_wins_by_a_replace(self):
        lost_by_done = 0
        for test, outcome, what in self.games_on_merge_games_side("merge-game-quickdone", 4):
            if outcome.side == "Alice":
                self.assertEqual(outcome.moves, 0, what)
                on_one = test.s[sum_residue(test)] == "1"
                self.assertEqual(outcome.winner, "Alice" if on_one else "Bob", what)
                lost_by_done += not on_one
        self.assertGreater(lost_by_done, 0)

    def test_firstside_wins_first_player_tests_and_never_a_second_player_test(self):
        tests = self.random_tests(6)
        won = [t for t in tests if self.first_wins(t)]
        lost = [t for t in tests if not self.first_wins(t)]
        self.assertTrue(won and lost)
        outcomes = self.play_ok("merge-game-firstside", won, Perfect(random.Random(7), self.solvers))
        self.assertEqual([o.winner for o in outcomes], ["Alice"] * len(won))
        # Answers that keep the sum on zeros make it replace until the
        # interactor's move limit; with m = 1 its one replace has no answer.
        for test in lost:
            with self.subTest(test=test):
                result = play("merge-game-firstside", [test], Perfect(random.Random(8), self.solvers))
                self.assertEqual(result.outcomes, [])
                expected = "replace with m = 1" if test.m == 1 else "more than"
                self.assertIn(expected, result.error or "")

    def test_joinall_wins_only_on_a_one(self):
        tests = self.random_tests(9)
        self.assertTrue(any(not self.first_wins(t) for t in tests))
        for strategy in self.each_strategy(10):
            outcomes = self.play_ok("merge-game-joinall", tests, strategy)
            for test, outcome in zip(tests, outcomes):
                what = f"{strategy.name}: {test}"
                on_one = test.s[sum_residue(test)] == "1"
                self.assertEqual((outcome.side, outcome.winner, outcome.moves),
                                 ("Alice", "Alice" if on_one else "Bob", test.n - 1), what)
                if not self.first_wins(test):
                    self.assertEqual(outcome.winner, "Bob", what)

    def test_secondside_wins_second_player_tests_and_loses_first_player_tests(self):
        tests = self.random_tests(11)
        won = [t for t in tests if not self.first_wins(t)]
        lost = [t for t in tests if self.first_wins(t)]
        self.assertTrue(won and lost)
        for strategy in self.each_strategy(12):
            outcomes = self.play_ok("merge-game-secondside", won, strategy)
            self.assertEqual([(o.side, o.winner) for o in outcomes], [("Bob", "Bob")] * len(won),
                             strategy.name)
        # Against perfect play it loses. With its only zero at S = 0 its shift
        # is 0: it answers the replaced value itself, which the interactor
        # refuses.
        for test in lost:
            with self.subTest(test=test):
                result = play("merge-game-secondside", [test], Perfect(random.Random(13), self.solvers))
                if sum_residue(test) == 0 and test.s.find("0", 1) == -1 and test.s[0] == "0":
                    self.assertRegex(result.error or "", r"answer (\d+) to a replace of \1 ")
                else:
                    self.assertIsNone(result.error, result.transcript)
                    self.assertEqual([(o.side, o.winner) for o in result.outcomes],
                                     [("Bob", "Alice")])

    def test_increment_loses_first_player_tests(self):
        tests = self.random_tests(14)
        lost = [t for t in tests if self.first_wins(t)]
        self.assertTrue(lost)
        outcomes = self.play_ok("merge-game-increment", lost, Perfect(random.Random(15), self.solvers))
        self.assertEqual([(o.side, o.winner) for o in outcomes], [("Bob", "Alice")] * len(lost))
        for strategy in self.each_strategy(16):
            outcomes = self.play_ok("merge-game-increment", tests, strategy)
            self.assertEqual({o.side for o in outcomes}, {"Bob"}, strategy.name)


if __name__ == "__main__":
    progtest.main()
