"""merge-game against the test interactor: it takes the winning side, as the
exhaustive solver of the game finds it, and wins every game against every
strategy of the interactor."""

import random

import progtest
from game_solver import GameSolver
from interactor import play, random_test, strategies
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


if __name__ == "__main__":
    progtest.main()
