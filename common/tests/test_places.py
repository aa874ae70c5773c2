"""The start-up tests on machines that lack what some of their cases need, and
from wherever a checkout lies. Each place below is made here, around the
test script, as the machine it stands for: root of a user namespace that maps
no other user (a container run as root, unshare -Ur), the same made by
another user (an unprivileged container, whose root is that user outside), a
user namespace without any uid map (unshare -U), root with no loop device (a
container that has none), a host that runs 32-bit programs through an
emulator, a checkout in a private folder made under umask 077, a private
temporary folder, and a checkout and temporary folder at paths that hold a
blank and a non-ASCII letter. There every script must pass, the cases that
cannot run there left out as skipped cases that say why; none may fail for
the place.

A place whose scripts run as another user gets what it needs in a folder of
its own, which that user owns and can reach: a copy of the scripts, the test
kit and the programs, and a temporary folder. It does not depend on whether
that user may read the checkout or the caller's temporary folder.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import progtest
from progtest import ProgramTestCase

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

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

OTHER_USERS_NAMESPACE = [*progtest.ANOTHER_USER, "unshare", "-Ur"]
# A folder name with a blank and a non-ASCII letter.
SPACED = "My Pr\u00f3jects"
# An environment value that stands for the checkout's own 32-bit runner.
OWN_RUNNER = object()

# Each place: the command that makes it around a script, what the script's
# environment gets on top, and the scripts run there (with the tests to run,
# all when none are named), each with the lines that its output must hold
# where it ran (the cases that this place must leave out, and say so).
# checkout: where the scripts and programs lie (None: where they are;
# "private": a copy in a folder of mode 700, every file only its owner's, as a
# checkout made and built under umask 077; "spaced": a copy below a folder
# named SPACED). tmpdir: the TMPDIR the scripts get (None: the caller's;
# "private": a folder of mode 700; "spaced": a folder named SPACED).
PLACES = {
    "root of a user namespace": dict(prefix=["unshare", "-Ur"], scripts=[
        ("test_frames.py", [], NO_SECOND_USER),
        ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
    ]),
    "root of a user namespace of another user": dict(prefix=OTHER_USERS_NAMESPACE, scripts=[
        ("test_frames.py", [], NO_SECOND_USER),
        ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
    ]),
    "user namespace without a uid map": dict(prefix=["unshare", "-U"], scripts=[
        ("test_frames.py", [], []),
        ("test_file_systems.py", [], []),
    ]),
    "root without a loop device": dict(prefix=["unshare", "-m", "sh", "-euc", NO_LOOP_DEVICE, "sh"], scripts=[
        ("test_file_systems.py", [], NO_DEVICE_MOUNTS),
    ]),
    "a host that runs 32-bit programs through an emulator": dict(env={"RUN32": "qemu-i386"}, scripts=[
        ("test_started_by_tools.py", ["StartedByTools.test_through_the_dynamic_loader"],
         [r"\(program='divisor-tally'\) \.\.\. skipped 'this host cannot start 32-bit programs .+'"]),
    ]),
    "a checkout in a private folder made under umask 077": dict(checkout="private", scripts=[
        ("test_frames.py", [], []),
    ]),
    "root of a user namespace of another user, the checkout private": dict(
        prefix=OTHER_USERS_NAMESPACE, checkout="private", scripts=[
            ("test_frames.py", [], NO_SECOND_USER),
        ]),
    "a private temporary folder": dict(tmpdir="private", scripts=[
        ("test_frames.py", [], []),
    ]),
    "root of a user namespace of another user, the temporary folder private": dict(
        prefix=OTHER_USERS_NAMESPACE, tmpdir="private", scripts=[
            ("test_frames.py", [], NO_SECOND_USER),
        ]),
    # The 32-bit program runs through the checkout's own runner, whose path
    # holds the blank too (where the host starts it natively, the runner
    # starts it directly).
    "a checkout and a temporary folder at paths with a blank and a non-ASCII letter": dict(
        checkout="spaced", tmpdir="spaced", env={"RUN32": OWN_RUNNER}, scripts=[
            ("test_frames.py", [], []),
            ("test_counts.py", [], []),
        ]),
}


# The TMPDIR folder a place's tmpdir names, made of mode 700.
TMPDIRS = {"private": "tmp", "spaced": SPACED + " tmp"}


def parts():
    """Where what the scripts need lies here, by its place in a checkout with
    its build."""
    return {"tests": HERE, "testkit": os.path.dirname(os.path.abspath(progtest.__file__)),
            "build/bin": progtest.BIN_DIR,
            "build/testbin": os.path.join(os.path.dirname(progtest.BIN_DIR), "testbin"),
            "tools": os.path.join(ROOT, "tools")}


def layout(where):
    """(scripts, test kit, bin, runner) of the parts lying at where[part]."""
    return where["tests"], where["testkit"], where["build/bin"], os.path.join(where["tools"], "run32")


def lay_out(folder, private=False):
    """Copies what the scripts need into folder, as a checkout with its build
    laid out there; returns its layout()."""
    for part, source in parts().items():
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(folder, part), symlinks=True,
                            ignore=shutil.ignore_patterns("__pycache__"))
    if private:
        for top, dirs, files in os.walk(folder):
            os.chmod(top, 0o700)
            for name in files:
                path = os.path.join(top, name)
                if not os.path.islink(path):
                    os.chmod(path, 0o700 if os.stat(path).st_mode & 0o111 else 0o600)
    return layout({part: os.path.join(folder, part) for part in parts()})


def run_place(place):
    """Runs the place's scripts; returns (place, why it cannot be made) or
    (place, [(script, status, output, lines)...])."""
    how = PLACES[place]
    prefix, scripts = how.get("prefix", []), how["scripts"]
    other_user = prefix[:len(progtest.ANOTHER_USER)] == progtest.ANOTHER_USER
    with tempfile.TemporaryDirectory() as work:
        keep = os.path.join(work, "keep")
        os.mkdir(keep)
        env = dict(os.environ, keep=keep)
        tests, testkit, bin_dir, runner = layout(parts())
        if how.get("checkout") == "private":
            top = os.path.join(work, "private")
            os.mkdir(top, 0o700)
            tests, testkit, bin_dir, runner = lay_out(os.path.join(top, "checkout"), private=True)
        elif how.get("checkout") == "spaced":
            tests, testkit, bin_dir, runner = lay_out(os.path.join(work, SPACED, "checkout"))
        if how.get("tmpdir"):
            env["TMPDIR"] = os.path.join(work, TMPDIRS[how["tmpdir"]])
            os.mkdir(env["TMPDIR"], 0o700)
        for name, value in how.get("env", {}).items():
            env[name] = runner if value is OWN_RUNNER else value
        cwd = work
        own = None
        try:
            if other_user:
                # Another user may reach neither the checkout nor the caller's
                # temporary folder: it gets copies in a folder of its own.
                refusal = progtest.another_user_refusal()
                if refusal:
                    return place, "this machine cannot make it: %s" % refusal[-300:]
                own = progtest.folder_for_another_user()
                if own is None:
                    return place, "no folder that uid 65534 can reach can be made here"
                tests, testkit, bin_dir, _ = lay_out(os.path.join(own, "checkout"))
                env["TMPDIR"] = os.path.join(own, "tmp")
                os.mkdir(env["TMPDIR"], 0o700)
                progtest.hand_over(own)
                cwd = own
            env["PYTHONPATH"] = testkit
            # The scripts run on this Python, or on the system's where the
            # place's user may not start this one (it lies in root's home,
            # say).
            for python in (sys.executable, "/usr/bin/python3"):
                trial = subprocess.run([*prefix, python, "-c", ""], capture_output=True, text=True,
                                       env=env, cwd=cwd, timeout=progtest.scaled(60))
                if trial.returncode == 0:
                    break
            else:
                return place, "this machine cannot make it: %s" % trial.stderr.strip()[-300:]
            ran = []
            for script, names, lines in scripts:
                p = subprocess.run([*prefix, python, os.path.join(tests, script), "--bin", bin_dir, *names],
                                   capture_output=True, text=True, errors="replace", env=env, cwd=cwd,
                                   timeout=progtest.scaled(500))
                ran.append((script, p.returncode, p.stdout + p.stderr, lines))
            return place, ran
        finally:
            if own:
                shutil.rmtree(own, ignore_errors=True)


class Places(ProgramTestCase):
    def test_the_start_up_tests_pass_wherever_they_run(self):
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
