"""tools/host32.sh, which tells whether this host starts 32-bit programs and
names their runner, where the temporary folder cannot be used: it says so in
one line naming the folder, writes nowhere else, and a build configured then
keeps no runner, so that the next configure, once the folder is usable,
finds the right one.
"""

import os
import re
import shutil
import subprocess
import tempfile

import progtest
from progtest import ProgramTestCase

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HOST32 = os.path.join(ROOT, "tools", "host32.sh")
# What the check would leave behind had it written relative to an empty folder name.
STRAY = ["/t.c", "/t"]


def host32(mode, tmpdir, prefix=(), script=HOST32):
    env = dict(os.environ, TMPDIR=tmpdir)
    return subprocess.run([*prefix, "bash", script, mode], capture_output=True, text=True,
                          env=env, cwd="/", timeout=progtest.scaled(120))


class UnusableTemporaryFolder(ProgramTestCase):
    def test_the_check_says_so_in_one_line_and_writes_nowhere_else(self):
        there_before = [p for p in STRAY if os.path.lexists(p)]
        with tempfile.TemporaryDirectory() as work:
            missing = os.path.join(work, "missing")
            a_file = os.path.join(work, "a file")
            with open(a_file, "w"):
                pass
            # Each temporary folder that cannot be used, with the prefix that
            # starts the check and the check's own copy.
            places = {"missing": (missing, [], HOST32), "a file": (a_file, [], HOST32)}
            # A folder without the right to write in it binds only a user
            # other than root. As root the check runs as another user, from
            # a copy in a folder of that user's own.
            own = None
            if os.geteuid() != 0:
                os.mkdir(os.path.join(work, "closed"), 0o555)
                places["not writable"] = (os.path.join(work, "closed"), [], HOST32)
            elif not progtest.another_user_refusal():
                own = progtest.folder_for_another_user()
            if os.geteuid() == 0 and not own:
                with self.subTest(place="not writable"):
                    self.skipTest("no second user (uid 65534) with a folder of its own can be had here")
            if own:
                shutil.copy(HOST32, own)
                os.mkdir(os.path.join(own, "closed"), 0o555)
                progtest.hand_over(own)
                places["not writable"] = (os.path.join(own, "closed"), progtest.ANOTHER_USER,
                                          os.path.join(own, "host32.sh"))
            try:
                for place, (tmpdir, prefix, script) in places.items():
                    for mode in ("check", "runner"):
                        with self.subTest(place=place, mode=mode):
                            p = host32(mode, tmpdir, prefix, script)
                            self.assertEqual((p.returncode, p.stdout), (3, ""), p.stderr)
                            self.assertRegex(p.stderr, r"^host32\.sh: cannot make a temporary folder in %s "
                                             r"for the 32-bit check: .+\n$" % re.escape(tmpdir))
                            self.assertNotIn("multilib", p.stderr)
            finally:
                if own:
                    shutil.rmtree(own, ignore_errors=True)
        self.assertEqual([p for p in STRAY if os.path.lexists(p)], there_before)

    def test_a_build_keeps_no_runner_from_a_failed_check(self):
        cmake = shutil.which("cmake")
        if cmake is None:
            self.skipTest("cmake is not on the PATH")
        expected = host32("runner", tempfile.gettempdir())
        self.assertEqual(expected.returncode, 0, expected.stderr)
        with tempfile.TemporaryDirectory() as work:
            build = os.path.join(work, "build")

            def configure(tmpdir):
                return subprocess.run([cmake, "-S", ROOT, "-B", build], capture_output=True, text=True,
                                      env=dict(os.environ, TMPDIR=tmpdir), timeout=progtest.scaled(300))

            def cached_runner():
                with open(os.path.join(build, "CMakeCache.txt")) as f:
                    return [line.split("=", 1)[1] for line in f.read().splitlines()
                            if line.startswith("RUN32_RUNNER:")]

            failed = configure(os.path.join(work, "missing"))
            self.assertNotEqual(failed.returncode, 0, failed.stdout[-2000:])
            self.assertIn("host32.sh: cannot make a temporary folder in", failed.stderr)
            self.assertEqual(cached_runner(), [])
            again = configure(tempfile.gettempdir())
            self.assertEqual(again.returncode, 0, again.stderr[-2000:])
            self.assertEqual(cached_runner(), [expected.stdout.strip()])


if __name__ == "__main__":
    progtest.main()
