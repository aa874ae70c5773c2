"""Exhaustive solver of the unite-and-replace game for small positions.

Rules, as the interactor applies them: a position is a multiset of residues
modulo m, and the first player is to move. It may
  - say "done": it wins when the win string holds '1' at the sum of the
    position modulo m, and loses otherwise;
  - unite two numbers x and y of the position: they become (x + y) mod m;
  - replace a number x of the position: the second player answers any y with
    0 <= y < m and y != x, which takes x's place (with m = 1 no answer exists,
    so there is no replace).
A position is won for the first player when it can force a winning "done"
after finitely many moves. The solver finds these positions by backward
induction over every multiset of 1 .. max_n residues: rank 0 are the
positions where "done" wins; rank k + 1 those with a unite into rank <= k, or
a value whose every replacement lands in rank <= k.
"""

import itertools


def position(values):
    return tuple(sorted(values))


def unite_results(pos, m):
    """(x, y, resulting position) for every unite the position allows."""
    seen = set()
    for i, j in itertools.combinations(range(len(pos)), 2):
        x, y = pos[i], pos[j]
        if (x, y) in seen:
            continue
        seen.add((x, y))
        rest = list(pos[:i] + pos[i + 1:j] + pos[j + 1:])
        yield x, y, position(rest + [(x + y) % m])


def replace_results(pos, x, m):
    """(y, resulting position) for every legal answer to a replace of x."""
    rest = list(pos)
    rest.remove(x)
    for y in range(m):
        if y != x:
            yield y, position(rest + [y])


class GameSolver:
    def __init__(self, m, s, max_n):
        assert len(s) == m
        self.m, self.s = m, s
        positions = [p for n in range(1, max_n + 1)
                     for p in itertools.combinations_with_replacement(range(m), n)]
        self.rank = {p: 0 for p in positions if s[sum(p) % m] == "1"}
        k = 0
        while True:
            k += 1
            new = [p for p in positions if p not in self.rank and self._forces(p, k)]
            if not new:
                break
            for p in new:
                self.rank[p] = k

    def _forces(self, pos, k):
        """True when pos has a move after which every outcome has rank < k."""
        return self._move_into(pos, k) is not None

    def _move_into(self, pos, k):
        def below(p):
            return self.rank.get(p, k) < k
        for x, y, after in unite_results(pos, self.m):
            if below(after):
                return ("unite", x, y)
        if self.m > 1:
            for x in sorted(set(pos)):
                if all(below(after) for _, after in replace_results(pos, x, self.m)):
                    return ("replace", x)
        return None

    def first_player_wins(self, values):
        return position(values) in self.rank

    def winning_move(self, values):
        """A move that keeps the first player on a won position and brings it
        closer to a winning "done"; None when the position is lost."""
        pos = position(values)
        if pos not in self.rank:
            return None
        if self.rank[pos] == 0:
            return ("done",)
        return self._move_into(pos, self.rank[pos])

    def spoiling_answer(self, values, x):
        """The second player's answer to a replace of x: one that leaves the
        first player on a lost position when there is one, otherwise one that
        leaves it farthest from its win."""
        best = None
        for y, after in replace_results(position(values), x, self.m):
            r = self.rank.get(after)
            if r is None:
                return y
            if best is None or r > best[0]:
                best = (r, y)
        return best[1]
