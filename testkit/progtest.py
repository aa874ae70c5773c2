"""Shared runner for the program tests.

Every test script drives the built executables as separate processes: it feeds
standard input, captures both output streams, checks the exit status and never
waits longer than a time-out. Scripts are unittest modules started by CTest as

    python3 <script> --bin <build>/bin

and call progtest.main() at the bottom.
"""

import argparse
import contextlib
import os
import re
import resource
import signal
import struct
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass

BIN_DIR = None

# The command prefix that runs 32-bit x86 programs on a host that cannot start
# them itself (set by the build when it found such a host); empty elsewhere.
# RUN32 names one program, the runner, taken whole: its path may hold blanks.
RUN32 = [os.environ["RUN32"]] if os.environ.get("RUN32") else []

# Time-outs only catch hangs; the sanitizer build runs several times slower, so
# the build sets a factor that stretches every time-out of the tests.
TIMEOUT_SCALE = float(os.environ.get("TEST_TIMEOUT_SCALE", "1"))


def scaled(seconds):
    """A time-out of the tests, stretched for slow builds."""
    return seconds * TIMEOUT_SCALE


@dataclass
class Result:
    rc: int
    out: str
    err: str

    @property
    def aborted(self):
        """True for an abnormal end through abort() (a failed assertion)."""
        return self.rc == -signal.SIGABRT


def program(name):
    """Path of a deliverable in bin/, or of a test-only helper in testbin/."""
    for folder in (BIN_DIR, os.path.join(os.path.dirname(BIN_DIR), "testbin")):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    raise FileNotFoundError(f"program not built: {name} (looked in {BIN_DIR})")


def is_32_bit(path):
    """True for an ELF file of class 32 (an i386 program)."""
    with open(path, "rb") as f:
        return f.read(5) == b"\x7fELF\x01"


def interpreter(path):
    """The dynamic loader named in the program's headers (PT_INTERP)."""
    with open(path, "rb") as f:
        data = f.read()
    wide = data[4] == 2
    phoff, = struct.unpack_from("<Q" if wide else "<I", data, 32 if wide else 28)
    entsize, count = struct.unpack_from("<HH", data, 54 if wide else 42)
    for i in range(count):
        at = phoff + i * entsize
        kind, = struct.unpack_from("<I", data, at)
        if kind == 3:  # PT_INTERP
            offset, = struct.unpack_from("<Q" if wide else "<I", data, at + (8 if wide else 4))
            size, = struct.unpack_from("<Q" if wide else "<I", data, at + (32 if wide else 16))
            return data[offset:offset + size].rstrip(b"\0").decode()
    return None


def sanitized(path):
    """True for a program built with the address sanitizer."""
    with open(path, "rb") as f:
        return b"__asan_init" in f.read()


def command(name, args=(), prefix=None):
    """The command line that starts program `name` on this host; `prefix`, when
    given, is what starts it instead of the host's own way (a tool, a loader)."""
    path = program(name)
    if prefix is None:
        prefix = RUN32 if RUN32 and is_32_bit(path) else []
    return [*prefix, path, *[str(a) for a in args]]


# The command prefix that starts a program as another user than root (the
# tests that need one run as root).
ANOTHER_USER = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def another_user_refusal():
    """Why ANOTHER_USER cannot be taken here, in its command's own words; ""
    where it can. Only root can take it, and not the root of a user namespace
    that maps no other user (unshare -Ur, a container with a single id)."""
    p = subprocess.run([*ANOTHER_USER, "true"], capture_output=True, text=True, timeout=scaled(30))
    return "" if p.returncode == 0 else p.stderr.strip() or "status %d" % p.returncode


def reachable_by_all(folder):
    """True when every user can pass through folder and each folder above it."""
    path = os.path.realpath(folder)
    while True:
        try:
            if not os.stat(path).st_mode & 0o001:
                return False
        except OSError:
            return False
        if path == "/":
            return True
        path = os.path.dirname(path)


def folder_for_another_user():
    """A new folder that ANOTHER_USER owns and can reach, for what it needs
    from the tests: neither the checkout nor the caller's temporary folder may
    be open to it. None where no such folder can be made. The caller removes
    it."""
    for parent in (tempfile.gettempdir(), "/tmp", "/var/tmp", "/dev/shm"):
        if os.path.isdir(parent) and os.access(parent, os.W_OK) and reachable_by_all(parent):
            folder = tempfile.mkdtemp(prefix="another-user-", dir=parent)
            os.chown(folder, 65534, 65534)
            return folder
    return None


def hand_over(folder):
    """Makes everything in folder, a folder_for_another_user(), that user's."""
    for top, dirs, files in os.walk(folder):
        for name in [top] + [os.path.join(top, f) for f in files + dirs]:
            os.lchown(name, 65534, 65534)


def _limit_stack(kib):
    def apply():
        soft, hard = resource.getrlimit(resource.RLIMIT_STACK)
        resource.setrlimit(resource.RLIMIT_STACK, (kib * 1024, hard))
    return apply


def _before_start(stack_kib, close_stdout):
    """What the child process does before it starts the program (None: nothing)."""
    if not stack_kib and not close_stdout:
        return None

    def apply():
        if stack_kib:
            _limit_stack(stack_kib)()
        if close_stdout:
            os.close(1)
    return apply


# run()'s stdout for a program started with its standard output closed.
CLOSED = "closed"


def run(name, stdin="", args=(), timeout=60, stack_kib=None, prefix=None, stdout=None):
    """Runs program `name` with `stdin` (str or bytes). Returns a Result.

    stack_kib sets the soft stack limit the program starts under (the hard
    limit is left alone), like `ulimit -s` in a shell. prefix: see command().
    stdout, when given, is where the program's standard output goes instead of
    being captured: a path opened for writing (such as /dev/full), or CLOSED
    to start the program with it closed, like `>&-` in a shell. Result.out is
    then empty.
    """
    data = stdin.encode() if isinstance(stdin, str) else stdin
    if stdout is None:
        target = contextlib.nullcontext(subprocess.PIPE)
    elif stdout is CLOSED:
        target = contextlib.nullcontext(subprocess.DEVNULL)
    else:
        target = open(stdout, "wb")
    with target as out:
        proc = subprocess.run(
            command(name, args, prefix),
            input=data,
            stdout=out,
            stderr=subprocess.PIPE,
            timeout=scaled(timeout),
            preexec_fn=_before_start(stack_kib, stdout is CLOSED),
        )
    return Result(proc.returncode,
                  (proc.stdout or b"").decode(errors="replace"),
                  proc.stderr.decode(errors="replace"))


def tokens(*parts):
    """Joins numbers, words and lists of them into one whitespace-separated input."""
    out = []
    for p in parts:
        if isinstance(p, (list, tuple)):
            out.append(" ".join(str(x) for x in p))
        else:
            out.append(str(p))
    return "\n".join(out) + "\n"


class ProgramTestCase(unittest.TestCase):
    maxDiff = 4000

    def run_ok(self, name, stdin="", **kw):
        """Runs a program that must end with status 0; returns its Result."""
        r = run(name, stdin, **kw)
        self.assertEqual(r.rc, 0, f"{name} exited with {r.rc}; stderr: {r.err[-2000:]}")
        return r

    def expect_output(self, name, stdin, stdout, **kw):
        r = self.run_ok(name, stdin, **kw)
        self.assertEqual(r.out, stdout)
        return r

    def expect_rejected(self, name, stdin, **kw):
        """Input outside the contract: a non-zero status and one line on stderr,
        "<program>: invalid input: <reason>"."""
        r = run(name, stdin, **kw)
        self.assertNotEqual(r.rc, 0, f"{name} accepted bad input; stdout: {r.out[:200]}")
        self.assertGreater(r.rc, 0, f"{name} died by signal {-r.rc}; stderr: {r.err[-500:]}")
        lines = r.err.strip().splitlines()
        self.assertEqual(len(lines), 1, f"expected one error line, got: {r.err[-500:]}")
        self.assertRegex(lines[0], "^" + re.escape(name) + ": invalid input: .+")
        return r


# The status of a script none of whose tests ran: all were skipped, or the
# whole class was (its setUpClass raised SkipTest). CTest shows the test as
# skipped (its SKIP_RETURN_CODE), not as passed.
SKIPPED_STATUS = 77


def main():
    global BIN_DIR
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--bin", required=True)
    known, rest = parser.parse_known_args()
    BIN_DIR = os.path.abspath(known.bin)
    result = unittest.main(argv=[sys.argv[0], *rest], verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    # Tests skipped as a whole; a test some of whose subtests were skipped
    # still ran, and a class skipped in its setUpClass ran none of its tests.
    skipped_tests = [test for test, _ in result.skipped
                     if isinstance(test, unittest.TestCase) and not isinstance(test, unittest.case._SubTest)]
    if result.skipped and result.testsRun == len(skipped_tests):
        sys.exit(SKIPPED_STATUS)
