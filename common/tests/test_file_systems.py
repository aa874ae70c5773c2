"""The start-up layer with the program's file on the file systems users keep
programs on: ext4, tmpfs, btrfs (its top volume and a subvolume, which stat()
gives a device of its own) and overlayfs (a file of the lower layer, one of
the upper, and one of an overlay whose lower layer is itself an overlay, as in
a container whose root is one). On btrfs also files whose path the kernel
does not print as it is: in a folder whose name holds a line break, below a
path longer than a page (started by a relative path), and removed before it
starts (started through a descriptor). From each, at the usual 8 MiB soft
stack limit, the program started directly gets its 256 MiB and keeps its name
(where that can be read back), and started through the dynamic loader or
under valgrind it runs to its end under that tool.

The file systems are mounted in a mount namespace of the test's own, so they
vanish with it; that needs root and the kernel's file system drivers, and
ext4 and btrfs also need loop devices and the right to mount them. Where
mounting is impossible the test is skipped as a whole, saying why; a file
system that this place cannot mount (no driver, no loop device, or the root
of a user namespace, which may mount tmpfs and overlays but no device) is
left out as a skipped case naming the reason. As real root with loop devices
and the drivers, every one must mount. Everything it mounts lies on a tmpfs
of its own, so the result does not depend on the file system of the
temporary folder.
"""

import ctypes
import os
import re
import shlex
import shutil
import signal
import subprocess
import tempfile
import unittest

import progtest
from progtest import ProgramTestCase

MIB = 1024 * 1024
PR_SET_PDEATHSIG = 1
SMALL_STACK_KIB = 8192
PROGRAMS = ("stack-probe", "chain-trie-a")
# One word of 300010 letters: chain-trie-a recurses about 300000 calls deep.
DEEP_WORD = "1\n1 1\n" + "a" * 300010 + "\n"
# 17 levels of 250 letters: a path longer than a page (4096 characters). The
# kernel cannot print it (readlink of /proc/self/exe fails, so the process
# keeps the name "exe"), and it cannot be named whole either: it is reached
# one level at a time.
LONG_LEVEL = "l" * 250
LONG_LEVELS = 17

# What the address sanitizer's runtime says at start where it cannot read
# back the program's path (errno 36: it is longer than a page).
SANITIZER_NAME_WARNING = re.compile(r"==\d+==WARNING: reading executable name failed with errno 36, "
                                    r"some stack frames may not be symbolized\n")

# Each file system: how to lay it out below its mount point (a shell script
# run in the namespace with $root the test's folder, $space a tmpfs for its
# images and layers, and $at the mount point), and its places: for each, the
# folder below the mount point that the programs are copied into, how many
# levels of LONG_LEVEL lie between that folder and the programs, and how they
# are started there (a key of START).
FILE_SYSTEMS = {
    "ext4": ("""
        truncate -s 64M "$space/ext4.img"
        mkfs.ext4 -q -F "$space/ext4.img"
        mount -o loop "$space/ext4.img" "$at"
        """, {".": (".", 0, "path")}),
    "tmpfs": ("""
        mount -t tmpfs tmpfs "$at"
        """, {".": (".", 0, "path")}),
    "btrfs": ("""
        truncate -s 256M "$space/btrfs.img"
        mkfs.btrfs -q "$space/btrfs.img" >/dev/null
        mount -o loop "$space/btrfs.img" "$at"
        btrfs -q subvolume create "$at/subvolume"
        """, {
            ".": (".", 0, "path"),
            "subvolume": ("subvolume", 0, "path"),
            "line break": ("new\nline", 0, "path"),
            "long path": ("long", LONG_LEVELS, "relative"),
            "removed file": ("removed", 0, "removed"),
        }),
    # The lower layer already holds the programs; the upper one gets its own
    # copies once the overlay is mounted.
    "overlay": ("""
        mkdir -p "$space/o/lower/lower" "$space/o/upper" "$space/o/work"
        cp "$root/programs/"* "$space/o/lower/lower/"
        mount -t overlay overlay \\
            -o "lowerdir=$space/o/lower,upperdir=$space/o/upper,workdir=$space/o/work" "$at"
        """, {"lower": ("lower", 0, "path"), "upper": ("upper", 0, "path")}),
    # An overlay whose lower layer is an overlay, the programs in the lower
    # layer of the inner one.
    "stacked overlay": ("""
        mkdir -p "$space/s/lower/lower" "$space/s/inner" "$space/s/upper1" "$space/s/work1" \\
            "$space/s/upper2" "$space/s/work2"
        cp "$root/programs/"* "$space/s/lower/lower/"
        mount -t overlay overlay \\
            -o "lowerdir=$space/s/lower,upperdir=$space/s/upper1,workdir=$space/s/work1" "$space/s/inner"
        mount -t overlay overlay \\
            -o "lowerdir=$space/s/inner,upperdir=$space/s/upper2,workdir=$space/s/work2" "$at"
        """, {"lower": ("lower", 0, "path")}),
}

# The file systems above that live on an image through a loop device.
LOOP_BACKED = ("ext4", "btrfs")


def root_of_a_user_namespace():
    """True where uid 0 is not the first user namespace's root (unshare -Ur,
    an unprivileged container): the first namespace maps every id onto
    itself."""
    with open("/proc/self/uid_map") as f:
        return f.read().split() != ["0", "0", "4294967295"]


# How the programs of a place are started, from their own folder: by their
# whole path, by a relative path, or opened, removed, and started through the
# descriptor. Shell fragments with $name the program, $tool what starts it
# (empty: the kernel itself) and $args its arguments, both split at spaces.
START = {
    "path": 'exec $tool "$PWD/$name" $args',
    "relative": 'exec $tool "./$name" $args',
    "removed": 'd=$(mktemp -d ./run.XXXXXX) && cp "$name" "$d/" && exec 3<"$d/$name" && rm -r "$d" && '
               'exec $tool /proc/self/fd/3 $args',
}


def go_to(folder, levels):
    """A shell fragment that makes the folder `folder` and its `levels` levels
    of LONG_LEVEL where missing and goes into the last one."""
    return "mkdir -p %s && cd -P %s" % (shlex.quote(folder), shlex.quote(folder)) + \
        " && mkdir -p %s && cd -P %s" % (LONG_LEVEL, LONG_LEVEL) * levels


class Namespace:
    """A mount namespace kept alive by a sleeping process; commands enter it
    through nsenter. Everything mounted in it goes when it is closed."""

    def __init__(self):
        # The holder dies with the test, even one killed at its time-out.
        def die_with_parent():
            ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)

        self.holder = subprocess.Popen(
            ["unshare", "--mount", "--propagation", "private", "--", "sh", "-c", "echo ready; exec sleep 86400"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=die_with_parent)
        if self.holder.stdout.readline() != b"ready\n":
            err = self.holder.communicate(timeout=30)[1].decode(errors="replace").strip()
            raise OSError(err or "unshare ended early")

    def prefix(self):
        return ["nsenter", "--mount=/proc/%d/ns/mnt" % self.holder.pid, "--"]

    def shell(self, script, **env):
        return subprocess.run([*self.prefix(), "sh", "-euc", script], capture_output=True, text=True,
                              env=dict(os.environ, **env), timeout=progtest.scaled(120))

    def close(self):
        self.holder.kill()
        self.holder.wait()


class FileSystems(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        cls.places = {}
        cls.unmounted = {}
        if os.geteuid() != 0:
            raise unittest.SkipTest("mounting file systems needs root")
        cls.root = tempfile.mkdtemp()
        try:
            cls.mount_all()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def mount_all(cls):
        os.mkdir(os.path.join(cls.root, "programs"))
        for name in PROGRAMS:
            shutil.copy2(progtest.program(name), os.path.join(cls.root, "programs"))
        try:
            cls.ns = Namespace()
        except OSError as e:
            raise unittest.SkipTest("no mount namespace of our own: %s" % e)
        # Where mounting is refused outright (a container without the right
        # to mount), nothing here can run.
        space = os.path.join(cls.root, "space")
        made = cls.ns.shell('mkdir "$space" && mount -t tmpfs tmpfs "$space"', space=space)
        if made.returncode != 0:
            raise unittest.SkipTest("mounting is not permitted here: %s" % made.stderr.strip())
        # Whether this place can give a file a loop device at all (a free
        # one may be listed and still be out of the user's reach).
        loop = cls.ns.shell('truncate -s 1M "$space/loop-trial" && d=$(losetup --find --show "$space/loop-trial") '
                            '&& losetup --detach "$d"', space=space)
        cls.no_loop_device = (loop.stderr.strip() or "losetup failed") if loop.returncode != 0 else None
        # Each file system that mounts gets the programs in every place of
        # its own; one that cannot mount is left out, with the reason.
        for fs, (script, places) in FILE_SYSTEMS.items():
            at = os.path.join(cls.root, fs.replace(" ", "-"))
            os.mkdir(at)
            made = cls.ns.shell(script, root=cls.root, space=space, at=at)
            if made.returncode != 0:
                cls.unmounted[fs] = made.stderr.strip()
                continue
            for place, (folder, levels, start) in places.items():
                reach = 'cd "$at" && ' + go_to(folder, levels)
                copied = cls.ns.shell(reach + ' && cp -n "$root/programs/"* .', root=cls.root, at=at)
                assert copied.returncode == 0, copied.stderr
                cls.places["%s %s" % (fs, place)] = (at, reach, START[start])

    @classmethod
    def tearDownClass(cls):
        if hasattr(cls, "ns"):
            cls.ns.close()
        shutil.rmtree(cls.root, ignore_errors=True)

    def run_there(self, place, name, args, stdin, tool=()):
        """Runs the copy of `name` at `place` in the namespace, at the small
        soft stack limit, under `tool` when given."""
        at, reach, start = self.places[place]
        script = reach + " && " + start
        env = dict(os.environ, at=at, name=name, tool=" ".join(tool), args=" ".join(map(str, args)))
        p = subprocess.run([*self.ns.prefix(), "sh", "-c", script], input=stdin.encode(), env=env,
                           capture_output=True, timeout=progtest.scaled(60),
                           preexec_fn=progtest._limit_stack(SMALL_STACK_KIB))
        err = SANITIZER_NAME_WARNING.sub("", p.stderr.decode(errors="replace"))
        return p.returncode, p.stdout.decode(errors="replace"), err

    def test_every_file_system_mounts(self):
        # A file system is left out, and named with the reason, only where
        # this place cannot mount it at all.
        for fs, reason in self.unmounted.items():
            with self.subTest(file_system=fs):
                said = reason.splitlines()[0] if reason else "no message"
                if "unknown filesystem type" in reason or "No such device" in reason:
                    self.skipTest("the kernel cannot mount %s: %s" % (fs, said))
                if fs in LOOP_BACKED and self.no_loop_device:
                    self.skipTest("no loop device to mount %s on here: %s" % (fs, self.no_loop_device))
                if fs in LOOP_BACKED and root_of_a_user_namespace() and "permission denied" in reason:
                    self.skipTest("root of a user namespace may not mount %s: %s" % (fs, said))
                self.fail("%s did not mount: %s" % (fs, reason))

    def test_layer_gives_the_stack_and_the_name(self):
        for place in self.places:
            with self.subTest(place=place):
                name = "exe" if place.endswith("long path") else "stack-probe"
                self.assertEqual(self.run_there(place, "stack-probe", [100000], "x\n"),
                                 (0, "soft %d\nname %s\narg 100000\nstatic 7\nin x\ndepth reached\n"
                                  % (256 * MIB, name), ""))
                rc, out, err = self.run_there(place, "chain-trie-a", [], DEEP_WORD)
                self.assertEqual((rc, out), (0, "\n"), err[-500:])
                self.assertRegex(err, r"^Execution time: \d+ ms\n$")

    def test_tools_keep_the_program(self):
        probe = progtest.program("stack-probe")
        tools = {"loader": [progtest.interpreter(probe)]}
        valgrind = shutil.which("valgrind")
        if valgrind and not progtest.sanitized(probe):
            tools["valgrind"] = [valgrind, "-q"]
        for place in self.places:
            for tool, prefix in tools.items():
                with self.subTest(place=place, tool=tool):
                    if tool == "loader" and place.endswith("long path"):
                        # Debian 12's loader stops on an assertion of its own
                        # there, whatever program it is asked to start.
                        self.skipTest("the loader cannot start a program below a path longer than a page")
                    # The process is named after the tool that the kernel started.
                    rc, out, err = self.run_there(place, "stack-probe", [10], "x\n", prefix)
                    self.assertEqual((rc, err), (0, ""))
                    self.assertRegex(out, r"^soft %d\nname [^\n]+\narg 10\nstatic 7\nin x\ndepth reached\n$"
                                     % (8 * MIB))


if __name__ == "__main__":
    progtest.main()
