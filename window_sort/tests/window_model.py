"""The window sort problem written plainly from its definition, shared by the
tests of every window sort program: the min-max swap, sortable orders by
exhaustive search, the table of sortable counts, a reader and checker of
answers, and the checks the table programs share."""

import itertools
import random

import progtest

# Number of sortable orders of n distinct values, rows n = 1..7, columns k = 1..7.
SORTABLE_COUNT = {
    1: [1, 1, 1, 1, 1, 1, 1],
    2: [1, 2, 1, 1, 1, 1, 1],
    3: [1, 6, 2, 1, 1, 1, 1],
    4: [1, 24, 10, 2, 1, 1, 1],
    5: [1, 120, 120, 10, 2, 1, 1],
    6: [1, 720, 720, 552, 10, 2, 1],
    7: [1, 5040, 5040, 5040, 552, 10, 2],
}


def minmax_swap(a, l, k):
    """Min-max swap in place on the window of k elements starting at 0-based l:
    the leftmost smallest and the leftmost largest trade places."""
    p = q = l
    for j in range(l, l + k):
        if a[j] < a[p]:
            p = j
        if a[j] > a[q]:
            q = j
    a[p], a[q] = a[q], a[p]


_sortable = {}


def sortable_orders(n, k):
    """Set of the orders of 1..n from which some sequence of min-max swaps on
    windows of length k reaches 1..n: every order's swaps are tried, and the
    orders that lead to the sorted one are collected backwards from it."""
    key = (n, k)
    if key not in _sortable:
        into = {}
        for p in itertools.permutations(range(1, n + 1)):
            for l in range(0, n - k + 1):
                q = list(p)
                minmax_swap(q, l, k)
                into.setdefault(tuple(q), []).append(p)
        target = tuple(range(1, n + 1))
        seen = {target}
        todo = [target]
        while todo:
            cur = todo.pop()
            for prev in into.get(cur, ()):
                if prev not in seen:
                    seen.add(prev)
                    todo.append(prev)
        _sortable[key] = seen
    return _sortable[key]


def brute_verdict(k, a):
    """Sortability of an order of 1..n by exhaustive search (n up to 8)."""
    return tuple(a) in sortable_orders(len(a), k)


def test_input(cases):
    """Input text for a list of (k, array) tests."""
    lines = [str(len(cases))]
    for k, a in cases:
        lines.append(f"{len(a)} {k}")
        lines.append(" ".join(map(str, a)))
    return "\n".join(lines) + "\n"


def read_answers(out, count):
    """Splits standard output into `count` answers: None for "NO", else the
    list of (l, r) operations. Fails on any stray or missing line."""
    lines = out.split("\n")
    assert lines[-1] == "", "output does not end with a newline"
    lines.pop()
    answers = []
    i = 0
    for _ in range(count):
        word = lines[i]
        i += 1
        if word == "NO":
            answers.append(None)
            continue
        assert word == "YES", f"line {i}: {word!r}"
        m = int(lines[i])
        assert lines[i] == str(m)
        i += 1
        ops = []
        for line in lines[i:i + m]:
            l, r = line.split(" ")
            assert line == f"{int(l)} {int(r)}", line
            ops.append((int(l), int(r)))
        assert len(ops) == m, "fewer operation lines than announced"
        i += m
        answers.append(ops)
    assert i == len(lines), "lines after the last answer"
    return answers


def sorts(a, k, ops):
    """True when every operation is a window of length k inside the array and
    the operations, in order, leave a sorted."""
    b = list(a)
    for l, r in ops:
        if r != l + k - 1 or l < 1 or r > len(b):
            return False
        minmax_swap(b, l - 1, k)
    return all(b[j] <= b[j + 1] for j in range(len(b) - 1))


class AnswerChecks(progtest.ProgramTestCase):
    """Runs a program on (k, array) tests and checks every answer against the
    definition: a "YES" must come with operations that sort; the verdict must
    match the exhaustive search where `expect_sortable` knows it."""

    def check_answers(self, program, cases, expect_sortable, timeout=120):
        r = self.run_ok(program, test_input(cases), timeout=timeout)
        answers = read_answers(r.out, len(cases))
        for (k, a), ops in zip(cases, answers):
            want = expect_sortable(k, a)
            if ops is not None:
                self.assertTrue(sorts(a, k, ops), f"{program}: k={k} {a}: {ops} does not sort")
            if want is not None:
                self.assertEqual(ops is not None, want, f"{program}: k={k} {a}")
        return answers

    def check_every_order_up_to_7(self, program, keep=lambda n, k: True):
        """Every order of 1..n for n, k from 1 to 7 where keep(n, k): each
        verdict as the exhaustive search says, and as many "YES" per (n, k)
        as the table of sortable counts."""
        cases = [(k, list(p)) for n in range(1, 8) for k in range(1, 8)
                 if keep(n, k)
                 for p in itertools.permutations(range(1, n + 1))]
        answers = self.check_answers(program, cases, brute_verdict)
        yes = {}
        for (k, a), ops in zip(cases, answers):
            yes[len(a), k] = yes.get((len(a), k), 0) + (ops is not None)
        self.assertEqual(yes, {(n, k): SORTABLE_COUNT[n][k - 1]
                               for n in range(1, 8) for k in range(1, 8) if keep(n, k)})

    def check_random_permutations(self, program, seed):
        """600 random orders of up to 12 values with 2 <= k <= 4."""
        rng = random.Random(seed)
        cases = []
        for _ in range(600):
            n = rng.randint(1, 12)
            a = list(range(1, n + 1))
            rng.shuffle(a)
            cases.append((rng.randint(2, 4), a))
        # With 2 <= k <= 4 every order of n >= 2k - 1 values is sortable.
        self.check_answers(program, cases, lambda k, a: brute_verdict(k, a) if len(a) <= 8
                           else True)

    def check_larger_arrays_sort(self, program, seed, sizes, with_reversed):
        """For each size and 2 <= k <= 4 a shuffled order (and, with_reversed,
        that order reversed) and the descending one: all sortable."""
        rng = random.Random(seed)
        cases = []
        for n in sizes:
            for k in (2, 3, 4):
                a = list(range(1, n + 1))
                rng.shuffle(a)
                cases.append((k, a))
                if with_reversed:
                    cases.append((k, a[::-1]))
                cases.append((k, sorted(a)[::-1]))
        self.check_answers(program, cases, lambda k, a: True)


    def check_long_answers(self, program, refused_input):
        """Answers of hundreds of kilobytes, which leave the program in many
        pieces, mixed with short ones: all in order and sorting; then the
        same tests followed by `refused_input` (a test the program refuses):
        every answer before it is written whole."""
        rng = random.Random(2024)
        shuffled = list(range(1, 501))
        rng.shuffle(shuffled)
        cases = [(2, list(range(400, 0, -1))), (3, [3, 2, 1]), (3, list(range(300, 0, -1))),
                 (2, [2, 1]), (4, shuffled), (4, list(range(600, 0, -1)))]
        answers = self.check_answers(program, cases, lambda k, a: True)
        self.assertEqual(len(answers[0]), 400 * 399 // 2)
        self.assertGreater(sum(len(ops) for ops in answers), 100000)
        alone = self.run_ok(program, test_input(cases)).out
        stdin = test_input(cases)
        stdin = str(len(cases) + 1) + stdin[stdin.index("\n"):] + refused_input
        r = progtest.run(program, stdin)
        self.assertEqual(r.rc, 1)
        self.assertEqual(r.out, alone)
        self.assertEqual(len(r.err.splitlines()), 1)


class ExampleChecks(progtest.ProgramTestCase):
    """Worked examples given as (k, array, exact answer)."""

    def check_each_alone(self, program, examples):
        for k, a, want in examples:
            with self.subTest(k=k, a=a):
                self.expect_output(program, test_input([(k, a)]), want)

    def check_all_in_one_run(self, program, examples):
        # Each test starts afresh: the answers are those of the tests alone.
        cases = [(k, a) for k, a, _ in examples]
        self.expect_output(program, test_input(cases), "".join(w for _, _, w in examples))
