"""The benchmarks' library: bench/tools/compare.py and bench/lib.sh, run as
processes on a tiny input with tiny stand-in programs (shell scripts) at a path
with a blank and a non-ASCII letter.

Every command stays a list of words from the script to the program: a path or
an argument with a blank reaches the program whole, as does the file of the
"< FILE" form and the 32-bit runner. A program that cannot be started (not
found, not executable) gets a line that says so and the verdict not-started,
and the script fails after its other lines; a program that ends with an error
status or a signal is a measured outcome like any other.
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

import progtest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
COMPARE = os.path.join(ROOT, "bench", "tools", "compare.py")
LIB = os.path.join(ROOT, "bench", "lib.sh")
NOT_STARTED_STATUS = 3
# The address-space cap of the runs here, in KiB as `ulimit -v` says it: a
# value no machine sets of its own.
MEM_CAP_GIB = 3
MEM_CAP_KIB = str(MEM_CAP_GIB << 20)
HYPERFINE = shutil.which("hyperfine")
# The timed rounds run through hyperfine; without it only the first run.
RUNS = 2 if HYPERFINE else 0

# Stand-in programs, each noting what it got in files beside itself.
SCRIPTS = {
    # its arguments, one line per run, and the address-space cap it ran under
    "ré cord": '{ printf "[%s]" "$@"; echo; } >>"$0.args"\nulimit -v >>"$0.limits"\ncat >/dev/null\n',
    # what it read, from the last run
    "re ad": 'cat >"$0.read"\n',
    "fails by design": 'cat >/dev/null\necho "broken by design" >&2\nexit 1\n',
    "killed by design": 'kill -TERM $$\n',
    # the 32-bit runner: notes its cap and the words it got, then runs them
    "stand-in runner": 'ulimit -v >>"$0.limits"\n{ printf "[%s]" "$@"; echo; } >>"$0.args"\n'
                       'if [ -x "$1" ] && [ "$(head -c4 "$1")" != "$(printf \'\\177ELF\')" ]; then\n'
                       '  exec "$@"\nfi\ncat >/dev/null\n',
}


def lines_of(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


class BenchLibrary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="bench library ")
        cls.dir = os.path.join(cls.tmp, "Prójects with blanks")
        os.mkdir(cls.dir)
        for name, body in SCRIPTS.items():
            cls.write(name, "#!/bin/sh\n" + body, 0o755)
        cls.write("not executable", "#!/bin/sh\nexit 0\n", 0o644)
        # The head of a 32-bit ELF file: compare.py runs it through the runner
        # (which does not start it).
        with open(cls.path("tiny32"), "wb") as f:
            f.write(b"\x7fELF\x01\x01\x01" + bytes(57))
        os.chmod(cls.path("tiny32"), 0o755)
        cls.input = cls.write("in put.txt", "1 2 3\n", 0o644)
        cls.own_input = cls.write("its own input.txt", "4 5 6\n", 0o644)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    @classmethod
    def path(cls, name):
        return os.path.join(cls.dir, name)

    @classmethod
    def write(cls, name, text, mode):
        with open(cls.path(name), "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(cls.path(name), mode)
        return cls.path(name)

    def setUp(self):
        for name in os.listdir(self.dir):
            if name.endswith((".args", ".limits", ".read")):
                os.remove(self.path(name))

    def compare(self, *entries, emulated=""):
        """compare.py on the input: (status, output, results rows)."""
        results = self.path("results.tsv")
        if os.path.exists(results):
            os.remove(results)
        argv = [sys.executable, COMPARE, "--input", self.input, "--title", "tiny",
                "--runs", str(RUNS), "--mem-cap", str(MEM_CAP_GIB), "--results", results,
                "--script", "test", "--bin", self.dir, "--emulated", emulated]
        for role, label, words in entries:
            argv += [role, label, words]
        p = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                           timeout=progtest.scaled(120))
        self.assertIn(p.returncode, (0, NOT_STARTED_STATUS), p.stderr)
        rows = [line.split("\t") for line in lines_of(results)] if os.path.exists(results) else []
        return p.returncode, p.stdout, rows

    def line_of(self, out, label):
        found = [line for line in out.splitlines() if line.startswith("  %s  " % label)]
        self.assertEqual(len(found), 1, out)
        return found[0][len(label) + 2:].strip()

    def test_programs_at_paths_with_blanks_are_measured(self):
        record, read = self.path("ré cord"), self.path("re ad")
        cases = [
            # label, command words (shlex-quoted), the verdict
            ("path", [record], "ok"),
            ("argument", [record, "a b", "ç"], "ok"),
            ("own input", [read, "<", self.own_input], "ok"),
            ("fails", [self.path("fails by design")], "status"),
            ("killed", [self.path("killed by design")], "signal"),
        ]
        for label, words, verdict in cases:
            with self.subTest(label):
                rc, out, rows = self.compare(("prog", label, quoted(words)))
                self.assertEqual(rc, 0, out)
                self.assertEqual(len(rows), 1, rows)
                self.assertEqual(rows[0][4], verdict, out)
                self.assertEqual(rows[0][9], os.path.basename(words[0]))
                line = self.line_of(out, label)
                if verdict == "ok":
                    self.assertRegex(line, r"^CPU .* peak ")
                elif verdict == "status":
                    self.assertEqual(line, "ended with status 1: broken by design")
                else:
                    self.assertEqual(line, "ended by signal SIGTERM")
        # Every run of each got its words whole, under the address-space cap.
        self.assertEqual(set(lines_of(record + ".args")), {"[]", "[a b][ç]"})
        self.assertEqual(set(lines_of(record + ".limits")), {MEM_CAP_KIB})
        self.assertEqual(lines_of(read + ".read"), ["4 5 6"])

    def test_timed_rounds(self):
        if not HYPERFINE:
            self.skipTest("hyperfine is not installed (tools/setup.sh with BENCH_TOOLS=1 installs it):"
                          " the timed rounds are not run")
        record = self.path("ré cord")
        rc, out, rows = self.compare(("prog", "argument", quoted([record, "a b"])))
        self.assertEqual(rc, 0, out)
        self.assertIn("(median of %d)" % RUNS, self.line_of(out, "argument"))
        self.assertEqual(lines_of(record + ".args"), ["[a b]"] * (1 + RUNS))

    def test_a_program_that_cannot_be_started_says_so(self):
        missing = self.path("not there")
        cases = [
            ("not found", missing, "No such file or directory"),
            ("not executable", self.path("not executable"), "Permission denied"),
        ]
        record = self.path("ré cord")
        for label, program, reason in cases:
            with self.subTest(label):
                rc, out, rows = self.compare(("prog", label, quoted([program])),
                                             ("prog", "after it", quoted([record])))
                self.assertEqual(rc, NOT_STARTED_STATUS, out)
                self.assertEqual(self.line_of(out, label),
                                 "could not be started: %s: %s" % (program, reason))
                self.assertEqual([r[4] for r in rows], ["not-started", "ok"])
                self.assertEqual(rows[0][9], os.path.basename(program))
                self.assertRegex(self.line_of(out, "after it"), r"^CPU ")

    def test_the_32_bit_runner_is_one_word(self):
        runner = self.path("stand-in runner")
        tiny32, record = self.path("tiny32"), self.path("ré cord")
        cases = [
            # label, command words, the words the runner gets, the program
            ("32-bit program", [tiny32, "a b"], "[%s][a b]" % tiny32, "tiny32"),
            ("through the runner", [runner, record, "a b"], "[%s][a b]" % record, "ré cord"),
        ]
        for label, words, got, program in cases:
            with self.subTest(label):
                rc, out, rows = self.compare(("prog", label, quoted(words)), emulated=runner)
                self.assertEqual(rc, 0, out)
                self.assertEqual(rows[0][4], "ok", out)
                self.assertEqual(rows[0][9:11], [program, ""])
                self.assertEqual(set(lines_of(runner + ".args")), {got})
                # No address-space cap under emulation: the runner has the
                # limit it was started with.
                self.assertNotIn(MEM_CAP_KIB, lines_of(runner + ".limits"))
                os.remove(runner + ".args")

    def test_a_script_goes_on_and_fails_where_a_program_could_not_be_started(self):
        # A benchmark script of its own: lib.sh's helpers make the commands.
        script = self.write("bench script.sh", """
source "$LIB"
RUN32=()
BENCH_START=$SECONDS
trap took EXIT
compare "first" "$INPUT" --runs "$RUNS" -- \\
  prog "missing" "$(cmd "$DIR/not there")" \\
  prog "record" "$(cmd "$DIR/ré cord" "it's a b")"
compare "second" "$INPUT" --runs "$RUNS" -- \\
  prog "read" "$(cmd_reading "$DIR/its own input.txt" "$DIR/re ad")"
echo "after the comparisons"
""", 0o644)
        env = dict(os.environ, LIB=LIB, DIR=self.dir, INPUT=self.input, RUNS=str(RUNS),
                   WORK=os.path.join(self.tmp, "work"), BIN=self.dir)
        p = subprocess.run(["bash", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           text=True, env=env, timeout=progtest.scaled(120))
        self.assertEqual(p.returncode, 1, p.stdout + p.stderr)
        self.assertIn("could not be started: %s/not there: No such file or directory" % self.dir,
                      p.stdout)
        self.assertIn("after the comparisons\n", p.stdout)
        self.assertRegex(p.stderr, r"(?m)^bench script: failed: in 1 of its comparisons a program"
                                   r" could not be started \(see its line above\)$")
        self.assertEqual(set(lines_of(self.path("ré cord.args"))), {"[it's a b]"})
        self.assertEqual(lines_of(self.path("re ad.read")), ["4 5 6"])
        results = os.path.join(self.tmp, "work", "results", "bench script.tsv")
        self.assertEqual([r.split("\t")[4] for r in lines_of(results)], ["not-started", "ok", "ok"])


def quoted(words):
    """The words as one command string, "<" left bare as lib.sh's cmd_reading
    writes it."""
    return " ".join(w if w == "<" else "'%s'" % w.replace("'", "'\\''") for w in words)


if __name__ == "__main__":
    progtest.main()
