"""Every word chain program on words that hold bytes outside a to z.

No program may read out of bounds or stop abnormally on such words. The trie
programs refuse them with the one-line error. The programs over sorted words
and pairwise tests compare bytes for equality only, so they answer by the step
rule on any bytes. The hash-keyed programs answer by the hash arithmetic that
they state for such bytes (hash_models).
"""

import random

import progtest
from progtest import ProgramTestCase, run

from brute import answer_line, answers, answers_up_to
from hash_models import PREFIX_GROUP_KEYS, prefix_group_answers, suffix_map_answers
from programs import ALL, PREFIX_GROUPS, RULES, TRIE

# The step rule on any bytes, k below 1 acting as 1.
RULE = ("chain-rangetree", "chain-scan", "chain-quadratic")
SHORT = "chain-scan-short"
SUFFIX_MAP = "chain-suffixmap"
STALE = "chain-suffixmap-stale"
PROGRAMS = ALL + RULE + (SHORT, SUFFIX_MAP, STALE)
SKELETON = TRIE + ("chain-scan", SHORT, "chain-quadratic")

LETTERS = bytes(range(ord("a"), ord("z") + 1))
# Bytes around and beyond the letters: the prefix groups' end marker, the byte
# whose letter value is 0, capitals, the stand-ins a missing letter could be
# mistaken for, NUL, and bytes that are negative as signed 8-bit values.
OTHER = b"{`AZ#$~@0\x00\x01\x7f\x80\x81\xc3\xe9\xfe\xff"


def write_byte_tests(tests):
    """Input file for a list of (k, words), the words as bytes."""
    lines = [b"%d" % len(tests)]
    for k, words in tests:
        lines.append(b"%d %d" % (len(words), k))
        lines.append(b" ".join(words))
    return b"\n".join(lines) + b"\n"


def only_letters(words):
    return all(c in LETTERS for w in words for c in w)


def expected_answers(name, k, words):
    """Answers of a program that answers the test."""
    if name in RULE:
        return answers(max(k, 1), words)
    if name == SHORT:
        return answers_up_to(max(k, 1), words, 20)
    if name in PREFIX_GROUPS:
        return prefix_group_answers(k, words, PREFIX_GROUP_KEYS[name])
    if name == SUFFIX_MAP:
        return suffix_map_answers(k, words)
    return answers(k, words, **RULES[name])


class Checks(ProgramTestCase):
    def check_streams(self, name, r, answered):
        """Status and standard error of a run that answered `answered` tests
        and then ended or refused the next one."""
        if r.rc == 0:
            timing = r"^Execution time: \d+ ms\n$" if name in SKELETON else "^$"
            self.assertRegex(r.err, timing, name)
        else:
            self.assertEqual(r.rc, 1, f"{name}: {r.err[-2000:]}")
            self.assertRegex(r.err, "^" + name + r": invalid input: [^\n]+\n$")
        lines = r.out.splitlines(keepends=True)
        self.assertEqual(len(lines), answered, f"{name}: {r.out[-300:]!r}")
        return lines

    def check_file(self, tests, where):
        """Every program on one file of tests."""
        stdin = write_byte_tests(tests)
        for name in PROGRAMS:
            r = run(name, stdin)
            if name in TRIE:
                # Answers up to the first test with another byte, which is refused.
                answered = next((t for t, (_, words) in enumerate(tests) if not only_letters(words)),
                                len(tests))
                self.assertEqual(r.rc, 0 if answered == len(tests) else 1, f"{name}, {where}")
            else:
                answered = len(tests)
                self.assertEqual(r.rc, 0, f"{name}, {where}: {r.err[-2000:]}")
            lines = self.check_streams(name, r, answered)
            if name == STALE:
                self.check_stale(tests, lines, where)
                continue
            for (k, words), line in zip(tests, lines):
                self.assertEqual(line, answer_line(expected_answers(name, k, words)),
                                 f"{name}, {where}: k={k} words={words}")

    def check_stale(self, tests, lines, where):
        # The first test is answered like chain-suffixmap's; later tests only
        # gain steps from earlier ones: no answer is larger, no reachable word
        # becomes unreachable.
        for t, ((k, words), line) in enumerate(zip(tests, lines)):
            want = suffix_map_answers(k, words)
            got = [int(x) for x in line.split()]
            what = f"{STALE}, {where}: k={k} words={words}: {got} vs {want}"
            self.assertEqual(len(got), len(want), what)
            if t == 0:
                self.assertEqual(got, want, what)
            for w, g in zip(want, got):
                self.assertTrue(w == -1 or 0 <= g <= w, what)


P40 = b"ab" * 20

# (k, words, answers of the step rule, answers of the prefix groups, answers of
# chain-suffixmap) for words with bytes outside a to z.
WORKED = [
    # A byte above 0x7f sorts after every letter, for the bisections as for
    # the sort: the block of a suffix of 40 letters never holds the word of 21.
    (1, [b"z" + P40, P40, P40, b"ab" * 10 + b"\x80"], [2, 2, 2], [2, 2, 2], [2, 2, 2]),
    # Nothing stands in for a missing letter before or after an overlap: a
    # whole word as the overlap is never excluded.
    (1, [b"#", b"##"], [1], [-1], [1]),
    (1, [b"$$$", b"$$"], [2], [2], [2]),
    # Capitals sort before the letters, bytes above 0x7f after them. The
    # prefix groups try only a to z and the end marker after an overlap;
    # chain-suffixmap's hash of a byte above 0x7f at the end of a word is
    # reduced to a positive value, at the start of one it stays negative.
    (1, [b"q\x80", b"\x80a", b"\x80\x80", b"a\x80", b"A\x80", b"\x80A"],
     [1, 1, 2, 2, 1], [1, -1, -1, -1, -1], [-1, -1, -1, -1, -1]),
    (1, [b"x\x80", b"\x80y"], [1], [1], [-1]),
    (1, [b"ab", b"b`"], [1], [-1], [1]),
    # Runs of other bytes: the lengthening exclusion as for letters.
    (1, [b"x\x80\x80", b"\x80\x80y", b"\x80\x80"], [2, 2], [2, 2], [-1, -1]),
    (2, [b"x\xff\xff", b"\xff\xff\xff", b"\xff\xffa"], [2, 2], [-1, 2], [-1, -1]),
    (1, [b"q##", b"###", b"#"], [2, 1], [-1, 1], [2, 1]),
    # The end marker inside a word, and the byte whose letter value is 0,
    # which adds nothing to a prefix group's key.
    (1, [b"xa", b"a{", b"a{{"], [1, 1], [1, 1], [1, 1]),
    (1, [b"b``", b"``b", b"`"], [2, 1], [2, 1], [2, 1]),
]


class WorkedCases(Checks):
    def test_worked_cases_in_one_file(self):
        tests = [(k, words) for k, words, *_ in WORKED]
        stdin = write_byte_tests(tests)
        rule = "".join(answer_line(c[2]) for c in WORKED)
        expected = {name: rule for name in RULE + (SHORT,)}
        expected.update({name: "".join(answer_line(c[3]) for c in WORKED) for name in PREFIX_GROUPS})
        expected[SUFFIX_MAP] = "".join(answer_line(c[4]) for c in WORKED)
        for name, out in expected.items():
            with self.subTest(name=name):
                r = run(name, stdin)
                self.assertEqual(r.rc, 0, r.err[-2000:])
                self.check_streams(name, r, len(tests))
                self.assertEqual(r.out, out)
        # The stale maps and the tries (which refuse the first test) too.
        self.check_file(tests, "worked cases")

    def test_worked_cases_match_the_brute_force_and_models(self):
        # The tables above as the brute force and the models compute them.
        for k, words, rule, groups, suffix in WORKED:
            self.assertEqual(answers(k, words), rule)
            for keys in PREFIX_GROUP_KEYS.values():
                self.assertEqual(prefix_group_answers(k, words, keys), groups)
            self.assertEqual(suffix_map_answers(k, words), suffix)

    def test_trie_programs_refuse_each_byte_after_answering(self):
        for byte in b"`{A\x00\x80\xff":
            word = b"a" + bytes([byte]) + b"b"
            stdin = write_byte_tests([(1, [b"ab", b"ba"]), (1, [b"ab", word])])
            for name in TRIE:
                with self.subTest(name=name, byte=byte):
                    r = run(name, stdin)
                    self.assertEqual(r.rc, 1)
                    self.assertEqual(self.check_streams(name, r, 1), ["1 \n"])


def random_test(rng, words, longest_run):
    """Words built from shared blocks over a few letters and other bytes, so
    that beginnings and endings meet; some runs longer than 20."""
    alphabet = [bytes([c]) for c in rng.sample(LETTERS[:4], rng.randint(0, 2))]
    alphabet += [bytes([c]) for c in rng.sample(OTHER, rng.randint(1, 3))]
    k = rng.choice((1, 1, 1, 2, 2, 3, 0, -2))
    blocks = [rng.choice(alphabet) * rng.randint(1, longest_run) for _ in range(2)]
    blocks += [b"".join(rng.choice(alphabet) for _ in range(rng.randint(1, 4))) for _ in range(4)]
    out = []
    for _ in range(words):
        if out and rng.random() < 0.15:
            out.append(rng.choice(out))  # a repeated word, the source word included
        else:
            out.append(b"".join(rng.choice(blocks) for _ in range(rng.randint(1, 3))))
    return k, out


def letters_test(rng, words):
    k = rng.choice((1, 1, 2))
    return k, [bytes(rng.choice(b"ab") for _ in range(rng.randint(1, 6))) for _ in range(words)]


class AgainstRules(Checks):
    def check_files(self, seed, files, tests_per_file, max_words, longest_run):
        # A few tests of letters only lead some files, so that the trie
        # programs answer before they refuse.
        rng = random.Random(seed)
        for f in range(files):
            tests = [letters_test(rng, rng.randint(1, 5)) for _ in range(rng.choice((0, 0, 2)))]
            tests += [random_test(rng, rng.randint(1, max_words), longest_run)
                      for _ in range(tests_per_file)]
            self.check_file(tests, f"file {f} of seed {seed}")

    def test_short_runs(self):
        self.check_files(seed=2201, files=6, tests_per_file=50, max_words=7, longest_run=5)

    def test_runs_longer_than_20_and_more_words(self):
        self.check_files(seed=2202, files=4, tests_per_file=25, max_words=14, longest_run=30)


if __name__ == "__main__":
    progtest.main()
