"""Test interactor of the unite-and-replace game.

It starts a player program, sends it the test count and then each test,
reads the side line ("Alice": the player moves first, "Bob": the player
answers), plays the other side with a strategy, checks every line the player
sends, bounds the number of moves and decides the winner of each test from
the win string. Every read from the player has a time-out.

Protocol, player side:
  first player:  "unite x y" | "replace x" (then one answer line is sent to
                 it) | "done"
  second player: one line holding its answer y to each "replace x"; nothing
                 for "unite" or "done"
A unite must name two numbers of the position, a replace one number of the
position (and m > 1, or no answer could exist), an answer must satisfy
0 <= y < m and y != x. Numbers are plain decimals without leading zeros.
"""

import os
import re
import select
import subprocess
import tempfile
import time
from dataclasses import dataclass

import progtest

READ_TIMEOUT = progtest.scaled(30.0)
EXIT_TIMEOUT = progtest.scaled(30.0)


class PeerError(Exception):
    """The player broke the protocol, stopped, or fell silent."""


class Player:
    """A player process; lines to it and time-limited line reads from it."""

    def __init__(self, name, timeout=READ_TIMEOUT):
        self.timeout = timeout
        self.err_file = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([progtest.program(name)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.err_file, bufsize=0)
        self.buf = b""
        self.transcript = []

    def send(self, text):
        self.transcript.append("> " + text.rstrip("\n"))
        data = text.encode()
        try:
            while data:
                data = data[os.write(self.proc.stdin.fileno(), data):]
        except OSError as e:
            raise PeerError(f"player stopped reading ({e.__class__.__name__})")

    def _fill(self, deadline):
        """Reads more output; False at the end of the player's output."""
        fd = self.proc.stdout.fileno()
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise PeerError("no line from the player within %.0f s" % self.timeout)
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    return False
                self.buf += chunk
                return True

    def read_line(self):
        deadline = time.monotonic() + self.timeout
        while b"\n" not in self.buf:
            if not self._fill(deadline):
                raise PeerError("the player's output ended" +
                                (f" inside a line: {self.buf[:80]!r}" if self.buf else ""))
        line, self.buf = self.buf.split(b"\n", 1)
        text = line.decode(errors="replace")
        self.transcript.append("< " + text)
        return text

    def finish(self):
        """Closes the player's input and waits for its end.
        Returns (exit status, output not read yet, standard error)."""
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        deadline = time.monotonic() + EXIT_TIMEOUT
        try:
            while self._fill(deadline):
                pass
            self.proc.wait(max(0.1, deadline - time.monotonic()))
        except (PeerError, subprocess.TimeoutExpired):
            self.kill()
            raise PeerError("the player did not end after its input was closed")
        rest, self.buf = self.buf.decode(errors="replace"), b""
        self.err_file.seek(0)
        err = self.err_file.read().decode(errors="replace")
        self.err_file.close()
        self.proc.stdout.close()
        return self.proc.returncode, rest, err

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def stop(self):
        """Ends the player at once. Returns (exit status, standard error)."""
        self.kill()
        self.err_file.seek(0)
        err = self.err_file.read().decode(errors="replace")
        for f in (self.err_file, self.proc.stdin, self.proc.stdout):
            try:
                f.close()
            except OSError:
                pass
        return self.proc.returncode, err

    def tail(self, lines=12):
        return "\n".join(self.transcript[-lines:])


def parse_number(token):
    if not re.fullmatch(r"-?[0-9]+", token) or str(int(token)) != token:
        raise PeerError(f"not a plain decimal number: {token!r}")
    return int(token)


def take(position, x, what):
    """Removes one x from the position, which must hold it."""
    if x not in position:
        raise PeerError(f"{what} names {x}, which is not in the position {sorted(position)}")
    position.remove(x)


# ---- strategies: how the interactor plays the side the player leaves it ----

class Strategy:
    """Plays the interactor's side. first_move returns ("done",),
    ("unite", x, y) or ("replace", x); answer returns y for a replace of x."""
    name = "?"

    def __init__(self, rng, max_moves=8):
        self.rng = rng
        self.max_moves = max_moves

    def start(self, test):
        pass

    def first_move(self, test, position, moves):
        raise NotImplementedError

    def answer(self, test, position, x):
        raise NotImplementedError

    # helpers
    def legal_answers(self, test, x):
        return [y for y in range(test.m) if y != x]

    def random_move(self, test, position):
        options = []
        if len(position) > 1:
            options.append("unite")
        if test.m > 1:
            options.append("replace")
        if not options:
            return ("done",)
        if self.rng.choice(options) == "unite":
            x, y = self.rng.sample(position, 2)
            return ("unite", x, y)
        return ("replace", self.rng.choice(position))


class Perfect(Strategy):
    """Plays from the exhaustive solution: a winning move whenever the
    position is won; otherwise, as the first player, keeps challenging the
    second player with replaces, and as the second player answers so that
    the first player's position is lost whenever that is possible."""
    name = "perfect"

    def __init__(self, rng, solvers, max_moves=8):
        super().__init__(rng, max_moves)
        self.solvers = solvers

    def start(self, test):
        self.solver = self.solvers(test)

    def first_move(self, test, position, moves):
        move = self.solver.winning_move(position)
        if move is not None:
            return move
        if moves >= self.max_moves:
            return ("done",)
        return self.random_move(test, position)

    def answer(self, test, position, x):
        return self.solver.spoiling_answer(position, x)


class Random(Strategy):
    """Random legal moves, "done" with a small chance; random legal answers."""
    name = "random"

    def first_move(self, test, position, moves):
        if moves >= self.max_moves or self.rng.random() < 0.15:
            return ("done",)
        return self.random_move(test, position)

    def answer(self, test, position, x):
        return self.rng.choice(self.legal_answers(test, x))


class UniteThenDone(Strategy):
    """Unites the first two numbers until one is left, then "done";
    answers x + 1 modulo m."""
    name = "unite-then-done"

    def first_move(self, test, position, moves):
        if len(position) > 1:
            return ("unite", position[0], position[1])
        return ("done",)

    def answer(self, test, position, x):
        return (x + 1) % test.m


class ReplaceLoop(Strategy):
    """Replaces the first number of the position again and again, then
    "done"; answers the smallest legal value."""
    name = "replace-loop"

    def first_move(self, test, position, moves):
        if moves >= self.max_moves or test.m == 1:
            return ("done",)
        return ("replace", position[0])

    def answer(self, test, position, x):
        return 1 if x == 0 else 0


class DoneAtOnce(Strategy):
    """Says "done" at once; answers the largest legal value."""
    name = "done-at-once"

    def first_move(self, test, position, moves):
        return ("done",)

    def answer(self, test, position, x):
        return test.m - 2 if x == test.m - 1 else test.m - 1


# ---- games ----

@dataclass
class GameTest:
    m: int
    values: list
    s: str

    @property
    def n(self):
        return len(self.values)

    def text(self):
        return f"{self.n} {self.m}\n{' '.join(map(str, self.values))}\n{self.s}\n"


@dataclass
class Outcome:
    side: str          # the player's side line
    winner: str        # "Alice" or "Bob"
    moves: int         # first-player unites and replaces


@dataclass
class RunResult:
    outcomes: list
    rc: int
    rest: str
    err: str
    error: str = None  # the protocol breach that stopped the run, if any
    transcript: str = ""  # the last lines exchanged


def play_first_player_side(player, test, strategy, move_limit):
    """The player moves first; the interactor answers its replaces."""
    position = list(test.values)
    moves = 0
    while True:
        line = player.read_line()
        words = line.split(" ")
        if line == "done":
            break
        if words[0] == "unite" and len(words) == 3:
            x, y = parse_number(words[1]), parse_number(words[2])
            take(position, x, "unite")
            take(position, y, "unite")
            position.append((x + y) % test.m)
        elif words[0] == "replace" and len(words) == 2:
            x = parse_number(words[1])
            if test.m == 1:
                raise PeerError("replace with m = 1: no answer can differ from x")
            take(position, x, "replace")
            y = strategy.answer(test, position + [x], x)
            assert 0 <= y < test.m and y != x, (x, y)
            player.send(f"{y}\n")
            position.append(y)
        else:
            raise PeerError(f"not a command: {line!r}")
        moves += 1
        if moves > move_limit:
            raise PeerError(f"more than {move_limit} moves")
    return position, moves


def play_second_player_side(player, test, strategy):
    """The interactor moves first; the player answers its replaces."""
    position = list(test.values)
    moves = 0
    while True:
        move = strategy.first_move(test, position, moves)
        if move[0] == "done":
            player.send("done\n")
            break
        if move[0] == "unite":
            _, x, y = move
            position.remove(x)
            position.remove(y)
            position.append((x + y) % test.m)
            player.send(f"unite {x} {y}\n")
        else:
            _, x = move
            player.send(f"replace {x}\n")
            y = parse_number(player.read_line())
            if not (0 <= y < test.m) or y == x:
                raise PeerError(f"answer {y} to a replace of {x} with m = {test.m}")
            position.remove(x)
            position.append(y)
        moves += 1
    return position, moves


def play(name, tests, strategy, move_limit=None):
    """Plays all tests in one run of the player. move_limit bounds the first
    player's moves per test (n + 10 by default). The run stops at the first
    breach of the protocol."""
    player = Player(name)
    outcomes = []
    error = None
    try:
        player.send(f"{len(tests)}\n")
        for test in tests:
            strategy.start(test)
            player.send(test.text())
            side = player.read_line()
            if side == "Alice":
                limit = move_limit if move_limit is not None else test.n + 10
                position, moves = play_first_player_side(player, test, strategy, limit)
            elif side == "Bob":
                position, moves = play_second_player_side(player, test, strategy)
            else:
                raise PeerError(f"not a side line: {side!r}")
            winner = "Alice" if test.s[sum(position) % test.m] == "1" else "Bob"
            outcomes.append(Outcome(side, winner, moves))
        rc, rest, err = player.finish()
    except PeerError as e:
        error = f"test {len(outcomes) + 1}: {e}"
        rc, err = player.stop()
        rest = ""
    return RunResult(outcomes, rc, rest, err, error, player.tail())


# ---- exact dialogues ----

def dialogue(name, steps):
    """Runs a fixed dialogue. Steps are ("send", text) or ("expect", line).
    Returns (exit status, output left unread, standard error) once the
    player has ended; raises PeerError on a line that differs."""
    player = Player(name)
    try:
        for kind, text in steps:
            if kind == "send":
                player.send(text)
            else:
                line = player.read_line()
                if line != text:
                    raise PeerError(f"expected {text!r}, got {line!r}\n{player.tail()}")
        return player.finish()
    finally:
        player.kill()


# ---- random tests ----

def random_win_string(rng, m):
    kind = rng.randrange(5)
    if kind == 0:
        return "1" * m
    if kind == 1:
        return "0" * m
    if kind == 2:  # one zero
        z = rng.randrange(m)
        return "".join("0" if i == z else "1" for i in range(m))
    if kind == 3:  # one one
        o = rng.randrange(m)
        return "".join("1" if i == o else "0" for i in range(m))
    return "".join(rng.choice("01") for _ in range(m))


def random_test(rng, max_n, max_m):
    m = rng.randint(1, max_m)
    n = rng.randint(1, max_n)
    return GameTest(m, [rng.randrange(m) for _ in range(n)], random_win_string(rng, m))


def strategies(rng, solvers):
    return [Perfect(rng, solvers), Random(rng), UniteThenDone(rng), ReplaceLoop(rng),
            DoneAtOnce(rng)]
