"""The shared start-up layer, the timed frame and the assertion helper."""

import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

import progtest
from progtest import ProgramTestCase, run

MIB = 1024 * 1024


class BigStack(ProgramTestCase):
    def test_raises_small_limit_and_keeps_arguments_and_streams(self):
        r = self.run_ok("stack-probe", "first line\nsecond\n",
                        args=["100000", "two words", ""], stack_kib=8192)
        # The process keeps its own name after the re-execution.
        self.assertEqual(r.out, "soft %d\nname stack-probe\narg 100000\narg two words\narg \nstatic 7\n"
                                "in first line\nin second\ndepth reached\n" % (256 * MIB))
        self.assertEqual(r.err, "")

    def test_reexecutes_the_running_file_even_when_its_path_now_names_another(self):
        # A preloaded shim moves a script over the program's path at the very
        # moment of the re-execution: the program that started must go on, and
        # under its own name.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stack-probe")
            impostor = os.path.join(folder, "impostor")
            shutil.copy2(progtest.program("stack-probe"), path)
            with open(impostor, "w") as f:
                f.write("#!/bin/sh\necho impostor\n")
            os.chmod(impostor, 0o755)
            # The loader splits LD_PRELOAD at blanks and colons, which the
            # shim's own path may hold: it is named through a descriptor that
            # the program (and its re-execution) inherits.
            with open(progtest.program("exec-swap.so"), "rb") as shim:
                env = dict(os.environ, LD_PRELOAD="/proc/self/fd/%d" % shim.fileno(),
                           SWAP_FROM=impostor, SWAP_TO=path,
                           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
                p = subprocess.run([path, "100000"], input=b"x\n", capture_output=True,
                                   env=env, timeout=progtest.scaled(30), pass_fds=[shim.fileno()],
                                   preexec_fn=progtest._limit_stack(8192))
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"#!/bin/sh\necho impostor\n", "the swap did not happen")
        self.assertEqual(p.returncode, 0, p.stderr.decode(errors="replace"))
        self.assertEqual(p.stdout.decode(), "soft %d\nname stack-probe\narg 100000\nstatic 7\nin x\n"
                                            "depth reached\n" % (256 * MIB))

    def test_every_way_of_starting_it_gets_the_stack(self):
        # However the kernel is asked to start the file, the program ends up
        # with 256 MiB and its arguments. gdb and strace follow the
        # re-execution (LeakSanitizer cannot run under them, so it is off).
        probe = progtest.program("stack-probe")
        folder = os.path.dirname(probe)
        memfd = ("import os, sys\n"
                 "fd = os.memfd_create('stack-probe', 0)\n"
                 "os.write(fd, open(sys.argv[1], 'rb').read())\n"
                 "os.execve(fd, ['stack-probe', '100000'], os.environ)\n")
        no_args = ("import ctypes, os, sys\n"
                   "libc = ctypes.CDLL(None, use_errno=True)\n"
                   "libc.execve(sys.argv[1].encode(), (ctypes.c_char_p * 1)(None), None)\n"
                   "sys.exit('execve: ' + os.strerror(ctypes.get_errno()))\n")
        untraced = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        tools = {"gdb": ["gdb", "-q", "-batch", "-ex", "run", "--args"],
                 "strace": ["strace", "-f", "-qq", "-o", "/dev/null"]}
        with tempfile.TemporaryDirectory() as links:
            link = os.path.join(links, "probe-link")
            os.symlink(probe, link)
            ways = {
                "path": dict(args=[probe, "100000"]),
                "relative path": dict(args=["./stack-probe", "100000"], cwd=folder),
                "symlink": dict(args=[link, "100000"]),
                "another argv[0]": dict(args=["renamed", "100000"], executable=probe),
                "empty environment": dict(args=[probe, "100000"], env={}),
                "no arguments at all": dict(args=[sys.executable, "-c", no_args, probe]),
                "memfd": dict(args=[sys.executable, "-c", memfd, probe]),
                "gdb": dict(args=[*tools["gdb"], probe, "100000"], env=untraced),
                "strace": dict(args=[*tools["strace"], probe, "100000"], env=untraced),
            }
            for way, how in ways.items():
                with self.subTest(way=way):
                    if way in tools:
                        # Where the tool cannot run even a trivial program
                        # (ptrace forbidden, or a user namespace without a
                        # uid map, where strace cannot set its ids), it has
                        # nothing to say about the layer.
                        trial = subprocess.run([*tools[way], "/bin/echo", "traced"], capture_output=True,
                                               text=True, errors="replace", timeout=progtest.scaled(60))
                        if trial.returncode != 0 or "traced\n" not in trial.stdout:
                            self.skipTest("%s cannot run a trivial program here: %s"
                                          % (way, (trial.stdout + trial.stderr).strip()[-200:]))
                    p = subprocess.run(**how, input=b"x\n", capture_output=True,
                                       timeout=progtest.scaled(60), preexec_fn=progtest._limit_stack(8192))
                    out, err = p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
                    self.assertEqual(p.returncode, 0, err[-2000:])
                    depth = "" if way == "no arguments at all" else "arg 100000\n"
                    self.assertRegex(out, r"(?m)^soft %d\nname [^\n]+\n%sstatic 7\nin x\ndepth reached\n"
                                     % (256 * MIB, depth))

    def test_a_file_that_can_be_started_but_not_read_gets_the_stack(self):
        # Mode 711, started by a user other than its owner: the layer cannot
        # read the file, and still knows it for the program's own.
        if os.geteuid() != 0:
            self.skipTest("starting the program as another user needs root")
        refusal = progtest.another_user_refusal()
        if refusal:
            self.skipTest("no second user (uid 65534) can be taken here: %s" % refusal)
        with tempfile.TemporaryDirectory() as folder:
            os.chmod(folder, 0o755)
            path = os.path.join(folder, "stack-probe")
            shutil.copy(progtest.program("stack-probe"), path)
            os.chmod(path, 0o711)
            p = subprocess.run([*progtest.ANOTHER_USER, path, "100000"],
                               input=b"x\n", capture_output=True, timeout=progtest.scaled(30),
                               preexec_fn=progtest._limit_stack(8192))
        self.assertEqual((p.returncode, p.stderr.decode(errors="replace")), (0, ""))
        self.assertEqual(p.stdout.decode(), "soft %d\nname stack-probe\narg 100000\nstatic 7\nin x\n"
                                            "depth reached\n" % (256 * MIB))

    def test_leaves_a_tool_that_started_it_where_it_is(self):
        # Through the dynamic loader or under valgrind, /proc/self/exe is the
        # tool: the program runs on to its end on the stack it was given. A
        # soft limit raised beforehand gives it 256 MiB through the loader;
        # valgrind sets its program's stack with --main-stacksize.
        probe = progtest.program("stack-probe")
        loader = [progtest.interpreter(probe)]
        cases = [(loader, 8192, 10, 8 * MIB), (loader, 256 * 1024, 100000, 256 * MIB)]
        valgrind = shutil.which("valgrind")
        if valgrind and not progtest.sanitized(probe):
            cases.append(([valgrind, "-q", "--main-stacksize=%d" % (256 * MIB)], 8192, 100000, 8 * MIB))
        for prefix, stack_kib, depth, soft in cases:
            with self.subTest(tool=prefix[0], stack_kib=stack_kib):
                r = run("stack-probe", "x\n", args=[depth], stack_kib=stack_kib, prefix=prefix,
                        timeout=60)
                self.assertEqual(r.rc, 0, r.err[-2000:])
                self.assertRegex(r.out, r"^soft %d\nname [^\n]+\narg %d\nstatic 7\nin x\ndepth reached\n$"
                                 % (soft, depth))
                self.assertEqual(r.err, "")

    def test_larger_limit_is_kept(self):
        r = self.run_ok("stack-probe", "", args=["0"], stack_kib=512 * 1024)
        self.assertTrue(r.out.startswith("soft %d\n" % (512 * MIB)))

    def test_runs_as_is_when_hard_limit_is_low(self):
        def low_hard():
            resource.setrlimit(resource.RLIMIT_STACK, (8 * MIB, 16 * MIB))
        p = subprocess.run([progtest.program("stack-probe"), "10"], input=b"x\n",
                           capture_output=True, timeout=30, preexec_fn=low_hard)
        self.assertEqual(p.returncode, 0)
        self.assertEqual(p.stdout.decode(), "soft %d\nname stack-probe\narg 10\nstatic 7\nin x\ndepth reached\n" % (8 * MIB))


class TimedFrame(ProgramTestCase):
    def test_answers_and_timing_line(self):
        r = self.run_ok("skeleton-probe", "3\n1 2 -1\n")
        self.assertEqual(r.out, "2\n4\n-2\n")
        m = re.fullmatch(r"Execution time: (\d+) ms\n", r.err)
        self.assertIsNotNone(m, r.err)
        self.assertGreaterEqual(int(m.group(1)), 30)

    def test_zero_or_negative_count_writes_only_timing_line(self):
        for stdin in ("0\n", "-5\n"):
            with self.subTest(stdin=stdin):
                r = self.run_ok("skeleton-probe", stdin)
                self.assertEqual(r.out, "")
                self.assertRegex(r.err, r"^Execution time: \d+ ms\n$")

    def test_missing_count_runs_one_test(self):
        # The count holds 1 before it is read.
        r = self.run_ok("skeleton-probe", "")
        self.assertEqual(r.out, "0\n")


class CheckHelper(ProgramTestCase):
    def test_failed_check_reports_given_text_source_and_line(self):
        r = run("check-probe", "0\n")
        self.assertTrue(r.aborted, r.rc)
        self.assertEqual(r.out, "before\n")
        self.assertIn("probe:38: ", r.err)
        self.assertIn("Assertion `x == 1' failed.", r.err)

    def test_passing_check_continues(self):
        self.expect_output("check-probe", "1\n", "before\nafter\n")


if __name__ == "__main__":
    progtest.main()
