"""The window search programs and their exact search naive_sort."""

import random
from collections import deque

import progtest
from progtest import ProgramTestCase, run, tokens
from window_model import minmax_swap, read_answers

# name: (K from k, stride schedule, random prefix, prefix moves the debug copy,
#        diagnostic line, guard of the searches, guard of the final stride window)
PROGRAMS = {
    "window-search": (lambda k: 2 * k, False, False, False, False,
                      ("naive_sort(i, i + 2 * k, k, a)", 88), None),
    "window-search-wider": (lambda k: 2 * k + 2, False, False, False, False,
                            ("naive_sort(i, i + 2 * k - delta, k, a)", 89), None),
    "window-search-wide": (lambda k: 2 * k + 1, False, False, False, False,
                           ("naive_sort(i, i + 2 * k - delta, k, a)", 89), None),
    "window-search-stride": (lambda k: 2 * k, True, False, False, True,
                             ("naive_sort(i, i + 2 * k, k, a)", 88),
                             ("naive_sort(n - 2 * k, n, k, a)", 90)),
    "window-shuffled": (lambda k: 2 * k, True, True, True, True,
                        ("naive_sort(i, i + K, k, a)", 98), ("naive_sort(n - K, n, k, a)", 101)),
    "window-shuffled-twin": (lambda k: 2 * k, True, True, True, True,
                             ("naive_sort(i, i + K, k, a)", 98),
                             ("naive_sort(n - K, n, k, a)", 101)),
    "window-shuffled-keyed": (lambda k: 2 * k, True, True, False, True,
                              ("naive_sort(i, i + K, k, a)", 110),
                              ("naive_sort(n - K, n, k, a)", 113)),
    "window-roomy-mixed": (lambda k: k + 3, True, True, False, True,
                           ("naive_sort(i, i + K, k, a)", 110),
                           ("naive_sort(n - K, n, k, a)", 113)),
    "window-snug": (lambda k: k + 2, True, False, False, True,
                    ("naive_sort(i, i + K, k, a)", 89), ("naive_sort(n - K, n, k, a)", 92)),
    "window-roomy": (lambda k: k + 3, True, False, False, True,
                     ("naive_sort(i, i + K, k, a)", 89), ("naive_sort(n - K, n, k, a)", 92)),
    "window-roomy-keyed": (lambda k: k + 3, True, False, False, True,
                           ("naive_sort(i, i + K, k, a)", 102),
                           ("naive_sort(n - K, n, k, a)", 105)),
}


# ---- the problem's definitions, written independently of the programs ----

def distance_to_sorted(a, k):
    """Fewest min-max swaps (windows of k anywhere in the array) that sort a, or None."""
    start, goal = tuple(a), tuple(sorted(a))
    seen = {start: 0}
    todo = deque([start])
    while todo:
        s = todo.popleft()
        if s == goal:
            return seen[s]
        for l in range(len(s) - k + 1):
            nxt = list(s)
            minmax_swap(nxt, l, k)
            nxt = tuple(nxt)
            if nxt not in seen:
                seen[nxt] = seen[s] + 1
                todo.append(nxt)
    return None


def diagnostic_line(prog, a, k, ops):
    """The debug copy as the diagnostic line shows it."""
    moves_debug = PROGRAMS[prog][3]
    d = list(a)
    if moves_debug:
        for l, r in ops[:1000]:
            minmax_swap(d, l - 1, k)
    for l, r in ops:
        d[l - 1], d[r - 1] = d[r - 1], d[l - 1]
    return "".join("%d " % x for x in d) + "\n"


def c_rem(x, m):
    """Remainder of a division truncating toward zero, as in C++."""
    r = abs(x) % m
    return r if x >= 0 else -r


def key_reference(v):
    power, total = 1, 0
    for x in v:
        total += c_rem(x * power, 1000000007)
        power = power * 5135245 % 1000000007
    return c_rem(total, 1000000007)


def report(prog, guard):
    expr, line = guard
    return "%s: %s:%d: " % (prog, prog, line), "Assertion `%s' failed.\n" % expr


class Search(ProgramTestCase):
    """hsh and naive_sort, called directly through the probe."""

    def probe(self, requests):
        r = self.run_ok("window-search-probe", "\n".join(requests) + "\n")
        return r.out.splitlines()

    def test_key_examples(self):
        cases = [([1], 1), ([1, 2], 10270491), ([2, 1], 5135247), ([1, 2, 3], 233346782),
                 ([-1, -2], -10270491), ([], 0),
                 ([2147483647] * 3, None), ([-2147483648] * 3, None)]
        got = self.probe(["h %d %s" % (len(v), " ".join(map(str, v))) for v, _ in cases])
        for (v, want), line in zip(cases, got):
            if want is None:
                want = key_reference(v)
            self.assertEqual(int(line), want, v)

    def test_search_cases_in_both_builds(self):
        # (l, r, k, array) -> result, records, array afterwards
        cases = [
            ((0, 0, 2, []), "true |"),
            ((2, 1, 2, [3, 2, 1]), "true | 3 2 1"),                  # empty range, l > r
            ((0, 3, 3, [1, 1, 3]), "true | 1 1 3"),
            ((0, 3, 4, [3, 1, 2]), "false | 3 1 2"),                 # k > m
            ((0, 3, 1, [3, 1, 2]), "false | 3 1 2"),
            ((0, 4, 2, [2, 1, 4, 3]), "true (0,2) (2,4) | 1 2 3 4"),
            ((0, 3, 3, [3, 2, 1]), "true (0,3) | 1 2 3"),
            ((0, 3, 3, [2, 1, 3]), "false | 2 1 3"),
            ((0, 4, 4, [4, 3, 2, 1]), "false | 4 3 2 1"),
            ((0, 3, 3, [3, 1, 1]), "false | 3 1 1"),
            ((0, 5, 3, [5, 4, 3, 2, 1]),
             "true (0,3) (1,4) (0,3) (2,5) (1,4) (0,3) | 1 2 3 4 5"),
            # an inner range: records carry array positions, outside stays put
            ((2, 5, 3, [9, 8, 3, 2, 1, 0]), "true (2,5) | 9 8 1 2 3 0"),
            ((1, 4, 2, [9, 3, 3, 1, 0]), "true (2,4) (1,3) | 9 1 3 3 0"),
        ]
        for build in "vk":
            got = self.probe(["%s %d %d %d %d %s" % (build, l, r, k, len(a), " ".join(map(str, a)))
                              for (l, r, k, a), _ in cases])
            for (args, want), line in zip(cases, got):
                with self.subTest(build=build, args=args):
                    self.assertEqual(line, want)

    def test_hash_keyed_walk_ends_when_target_shares_the_start_key(self):
        # 1000000012 and 5 differ by a multiple of 1000000007: the start state
        # and the sorted one share their key. The search stops at once and the
        # walk ends at the start state's entry: no records, range sorted.
        got = self.probe(["k 0 2 2 2 1000000012 5",
                          "k 1 4 2 5 7 1000000012 5 1000000013 0",
                          "v 0 2 2 2 1000000012 5"])
        self.assertEqual(got, ["true | 5 1000000012",
                               "true | 7 5 1000000012 1000000013 0",
                               "true (0,2) | 5 1000000012"])

    def test_hash_keyed_equal_keys_change_the_search(self):
        # 5 and 1000000012 share their terms, so exchanging them keeps a key.
        # From 1000000012 5 3 the swap at 0 gives a state keyed like the start
        # (taken as found, never explored); 3 1000000012 5, reached in two
        # swaps, is keyed like the sorted state, so the search stops there:
        # the records lead to it while the range receives the sorted order.
        got = self.probe(["k 0 3 2 3 1000000012 5 3", "v 0 3 2 3 1000000012 5 3"])
        self.assertEqual(got, ["true (1,3) (0,2) | 3 5 1000000012",
                               "true (0,2) (1,3) (0,2) | 3 5 1000000012"])


class WorkedExamples(ProgramTestCase):
    def expect(self, prog, stdin, stdout, stderr=""):
        r = self.expect_output(prog, stdin, stdout)
        self.assertEqual(r.err, stderr)

    def test_whole_array_search_and_small_cases(self):
        for prog in PROGRAMS:
            with self.subTest(prog=prog):
                # n = 0; k > n sorted and unsorted; k = 1 below K
                self.expect(prog, tokens(4, "0 3", "2 5", [1, 2], "2 5", [2, 1], "1 1", [7]),
                            "YES\n0\nYES\n0\nNO\nYES\n0\n")
        self.expect("window-search", tokens(1, "3 2", [3, 1, 2]), "YES\n2\n1 2\n2 3\n")
        self.expect("window-roomy-mixed", tokens(1, "4 2", [4, 3, 2, 1]),
                    "YES\n6\n1 2\n2 3\n1 2\n3 4\n2 3\n1 2\n")
        for prog in ("window-search", "window-roomy-keyed"):  # K = 6: whole-array searches
            self.expect(prog, tokens(3, "5 3", [5, 4, 3, 2, 1], "3 3", [3, 1, 1],
                                     "3 3", [2, 1, 3]),
                        "YES\n6\n1 3\n2 4\n1 3\n3 5\n2 4\n1 3\nNO\nNO\n")

    def test_window_passes(self):
        self.expect("window-search", tokens(1, "4 2", [2, 1, 4, 3]), "YES\n2\n1 2\n3 4\n")
        self.expect("window-snug", tokens(1, "5 3", [5, 4, 3, 2, 1]),
                    "YES\n6\n1 3\n2 4\n1 3\n3 5\n2 4\n1 3\n", "1 4 5 2 3 \n")
        self.expect("window-search-stride", tokens(1, "4 2", [2, 1, 4, 3]),
                    "YES\n2\n1 2\n3 4\n", "1 2 3 4 \n")

    def test_random_prefix(self):
        first = "YES\n1002\n1 2\n2 3\n2 3\n3 4\n"
        diag = {"window-shuffled": "1 3 4 2 5 \n", "window-shuffled-twin": "1 3 4 2 5 \n",
                "window-shuffled-keyed": "1 2 3 4 5 \n"}
        outs = []
        for prog, line in diag.items():
            # two equal tests: the prefix restarts from its seed, ans is cleared
            r = self.run_ok(prog, tokens(2, "5 2", [1, 2, 3, 4, 5], "5 2", [1, 2, 3, 4, 5]))
            self.assertEqual(r.err, line * 2)
            half = len(r.out) // 2
            self.assertTrue(r.out.startswith(first))
            self.assertEqual(r.out[:half], r.out[half:])
            self.assertEqual(r.out.count("\n"), 2 * 1004)
            outs.append(r.out)
        self.assertEqual(len(set(outs)), 1)
        for prog in diag:
            self.expect(prog, tokens(1, "2 1", [1, 2]), "YES\n1000\n" + "1 1\n" * 1000, "1 2 \n")

    def test_hash_keyed_walk_in_the_programs(self):
        big = [1000000012, 5, 1000000013, 1000000014, 1000000015]
        self.expect("window-roomy-keyed", tokens(1, "2 2", [1000000012, 5]), "YES\n0\n")
        self.expect("window-roomy-keyed", tokens(1, "5 2", big), "YES\n0\n",
                    "".join("%d " % x for x in big) + "\n")
        self.expect("window-roomy", tokens(1, "5 2", big), "YES\n1\n1 2\n",
                    "5 1000000012 1000000013 1000000014 1000000015 \n")


class FailedSearch(ProgramTestCase):
    def expect_report(self, prog, stdin, guard):
        r = run(prog, stdin, timeout=30)
        self.assertTrue(r.aborted, "%s: status %d, stderr %r" % (prog, r.rc, r.err))
        self.assertEqual(r.out, "")
        head, tail = report(prog, guard)
        self.assertTrue(r.err.startswith(head), r.err)
        self.assertTrue(r.err.endswith(tail), r.err)
        self.assertEqual(r.err.count("\n"), 1, r.err)

    def test_k1_unsorted_window(self):
        for prog, traits in PROGRAMS.items():
            K = traits[0](1)
            a = [2, 1] + list(range(3, K + 2))  # n = K + 1 >= K
            with self.subTest(prog=prog):
                self.expect_report(prog, tokens(1, "%d 1" % len(a), a), traits[5])

    def test_k1_final_stride_window(self):
        # the strided windows are sorted, the final one (n - K .. n) is not
        for prog, traits in PROGRAMS.items():
            K, stride = traits[0](1), traits[1]
            if not stride or K < 3:
                continue
            a = list(range(1, K + 2))
            a[-1], a[-2] = a[-2], a[-1]
            with self.subTest(prog=prog):
                self.expect_report(prog, tokens(1, "%d 1" % len(a), a), traits[6])

    def test_snug_with_k4(self):
        guard = PROGRAMS["window-snug"][5]
        self.expect_report("window-snug", tokens(1, "6 4", [1, 3, 2, 5, 6, 4]), guard)
        self.expect_report("window-snug", tokens(1, "7 4", [1, 3, 2, 5, 6, 4, 7]), guard)


class Random(ProgramTestCase):
    """Random arrays, many tests per file: every YES answer sorts the array."""

    def check_file(self, prog, tests, timeout=120):
        stdin = tokens(len(tests), *[x for n, k, a in tests for x in ("%d %d" % (n, k), a)])
        r = self.run_ok(prog, stdin, timeout=timeout)
        answers = read_answers(r.out, len(tests))
        K_of, diag = PROGRAMS[prog][0], PROGRAMS[prog][4]
        want_err = ""
        for (n, k, a), ops in zip(tests, answers):
            K = K_of(k)
            if n >= K:
                self.assertIsNotNone(ops, (prog, a, k))
                if diag:
                    want_err += diagnostic_line(prog, a, k, ops)
            if ops is None:
                self.assertLessEqual(n, 8, "no reference for n > 8")
                self.assertIsNone(distance_to_sorted(a, k), (prog, a, k))
                continue
            b = list(a)
            for l, r_ in ops:
                self.assertEqual(r_ - l + 1, k)
                self.assertTrue(1 <= l and r_ <= n, (l, r_))
                minmax_swap(b, l - 1, k)
            self.assertEqual(b, sorted(a), (prog, a, k, ops))
            if n < K and n <= 7:  # the whole-array search finds a shortest sequence
                self.assertEqual(len(ops), distance_to_sorted(a, k), (prog, a, k))
        self.assertEqual(r.err, want_err)

    def test_permutations(self):
        for index, prog in enumerate(PROGRAMS):
            rnd = random.Random(1000 + index)
            tests = []
            for _ in range(24):
                k = rnd.randint(2, 4)
                if prog == "window-snug" and k == 4:
                    n = rnd.randint(1, 5)  # windows of six cannot always be sorted with k = 4
                else:
                    top = {"window-search-wider": 10, "window-search-wide": 11}.get(prog, 12)
                    n = rnd.randint(1, top if k == 4 else 12)
                a = list(range(1, n + 1))
                rnd.shuffle(a)
                tests.append((n, k, a))
            with self.subTest(prog=prog):
                self.check_file(prog, tests)

    def test_repeated_values_with_k2(self):
        for index, prog in enumerate(PROGRAMS):
            rnd = random.Random(2000 + index)
            tests = []
            for _ in range(12):
                n = rnd.randint(1, 12)
                tests.append((n, 2, [rnd.randint(-3, 3) for _ in range(n)]))
            with self.subTest(prog=prog):
                self.check_file(prog, tests)


class InvalidInput(ProgramTestCase):
    def test_rejected(self):
        for stdin in ("1\n-1 2\n", "1\n3 0\n1 2 3\n", "1\n3 -2\n1 2 3\n", "1\n3 2\n1 2\n",
                      "1\n3\n", "1\n3 2 1 x 3\n"):
            for prog in ("window-search", "window-roomy-keyed", "window-shuffled"):
                with self.subTest(prog=prog, stdin=stdin):
                    self.expect_rejected(prog, stdin)

    def test_earlier_answers_stay_and_missing_count_runs_nothing(self):
        r = run("window-search", "2\n2 2\n2 1\n2 0\n")
        self.assertEqual(r.out, "YES\n1\n1 2\n")
        self.assertEqual(r.rc, 1)
        self.expect_output("window-search", "", "")
        self.expect_output("window-search", "-4\n", "")

    def test_huge_k_takes_the_whole_array_search(self):
        for prog in ("window-search", "window-search-wider", "window-roomy"):
            self.expect_output(prog, tokens(2, "2 2147483647", [2, 1], "2 2147483647", [1, 2]),
                               "NO\nYES\n0\n")


if __name__ == "__main__":
    progtest.main()
