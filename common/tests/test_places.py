"""The start-up tests on machines that lack what some of their cases need. Each
place below is made here, around the test script, as the machine it stands
for: root of a user namespace that maps no other user (a container run as
root, unshare -Ur), the same made by another user (an unprivileged
container, whose root is that user outside), a user namespace without any
uid map (unshare -U), root with no loop device (a container that has none),
and a host that runs 32-bit programs through an emulator. There every script must pass, the cases that
cannot run there left out as skipped cases that say why; none may fail for
the place.
"""

import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import progtest
from progtest import ProgramTestCase

HERE = os.path.dirname(os.path.abspath(__file__))

# Runs its arguments in a mount namespace whose /dev holds the usual
# character devices and no loop device ($keep: an empty folder to keep the
# real /dev reachable in).
NO_LOOP_DEVICE = r'''
mount --rbind /dev "$keep" && mount -t tmpfs tmpfs /dev
for d in null zero full random urandom tty; do touch "/dev/$d" && mount --bind "$keep/$d" "/dev/$d"; done
mkdir /dev/pts /dev/shm && mount --rbind "$keep/pts" /dev/pts && mount -t tmpfs tmpfs /dev/shm
ln -s /proc/self/fd /dev/fd
exec "$@"
'''

# What a script must say where it leaves out the cases that need a second
# user, or a loop device and the right to mount one.
NO_SECOND_USER = [r"not_read_gets_the_stack .*\.\.\. skipped 'no second user \(uid 65534\) can be taken here: .+'"]
NO_DEVICE_MOUNTS = [r"\(file_system='%s'\) \.\.\. skipped '.+'" % fs for fs in ("ext4", "btrfs")]

# Each place: the command that makes it around a script, what the script's
# environment gets on top, and the scripts run there (with the tests to run,
# all when none are named), each with the lines that its output must hold
# where it ran (the cases that this place must leave out, and say so).
PLACES = {
    "root of a user namespace": (["unshare", "-Ur"], {}, [
        ("test_frames.py", [], NO_SECOND_USER),
        ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
    ]),
    "root of a user namespace of another user": (
        [*progtest.ANOTHER_USER, "unshare", "-Ur"], {}, [
            ("test_frames.py", [], NO_SECOND_USER),
            ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
        ]),
    "user namespace without a uid map": (["unshare", "-U"], {}, [
        ("test_frames.py", [], []),
        ("test_file_systems.py", [], []),
    ]),
    "root without a loop device": (["unshare", "-m", "sh", "-euc", NO_LOOP_DEVICE, "sh"], {}, [
        ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
    ]),
    "a host that runs 32-bit programs through an emulator": ([], {"RUN32": "qemu-i386"}, [
        ("test_started_by_tools.py", ["StartedByTools.test_through_the_dynamic_loader"],
         [r"\(program='divisor-tally'\) \.\.\. skipped 'this host cannot start 32-bit programs .+'"]),
    ]),
}


class Places(ProgramTestCase):
    def test_the_start_up_tests_pass_wherever_they_run(self):
        def run_place(place):
            prefix, env, scripts = PLACES[place]
            with tempfile.TemporaryDirectory() as keep:
                env = dict(os.environ, keep=keep, **env)
                # The scripts run on this Python, or on the system's where
                # the place's user may not start this one (it lies in root's
                # home, say).
                for python in (sys.executable, "/usr/bin/python3"):
                    trial = subprocess.run([*prefix, python, "-c", ""], capture_output=True, text=True,
                                           env=env, timeout=progtest.scaled(60))
                    if trial.returncode == 0:
                        break
                else:
                    return place, "this machine cannot make it: %s" % trial.stderr.strip()[-300:]
                ran = []
                for script, tests, lines in scripts:
                    p = subprocess.run([*prefix, python, os.path.join(HERE, script),
                                        "--bin", progtest.BIN_DIR, *tests],
                                       capture_output=True, text=True, errors="replace", env=env,
                                       timeout=progtest.scaled(500))
                    ran.append((script, p.returncode, p.stdout + p.stderr, lines))
            return place, ran

        with ThreadPoolExecutor(max_workers=min(4, len(os.sched_getaffinity(0)))) as pool:
            for place, ran in pool.map(run_place, PLACES):
                if isinstance(ran, str):
                    with self.subTest(place=place):
                        self.skipTest(ran)
                    continue
                for script, rc, output, lines in ran:
                    with self.subTest(place=place, script=script):
                        # Status 77: the script could run none of its tests
                        # there, which it says as it skips them.
                        self.assertIn(rc, (0, progtest.SKIPPED_STATUS), output[-3000:])
                        if rc == 0:
                            for line in lines:
                                self.assertRegex(output, line)


if __name__ == "__main__":
    progtest.main()
