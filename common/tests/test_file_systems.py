"""The start-up layer with the program's file on the file systems users keep
programs on: ext4, tmpfs, btrfs (its top volume and a subvolume, which stat()
gives a device of its own) and overlayfs (a file of the lower layer and one
of the upper). From each, at the usual 8 MiB soft stack limit, the program
started directly gets its 256 MiB and keeps its name, and started through the
dynamic loader or under valgrind it runs to its end under that tool.

The file systems are mounted in a mount namespace of the test's own, so they
vanish with it; that needs root, loop devices and the kernel's file system
drivers. Where mounting is impossible the test says why and skips.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile

import progtest
from progtest import ProgramTestCase

MIB = 1024 * 1024
PR_SET_PDEATHSIG = 1
SMALL_STACK_KIB = 8192
PROGRAMS = ("stack-probe", "chain-trie-a")
# One word of 300010 letters: chain-trie-a recurses about 300000 calls deep.
DEEP_WORD = "1\n1 1\n" + "a" * 300010 + "\n"

# Each file system: how to lay it out below its mount point (a shell script
# run in the namespace with $root the test's folder and $at the mount point),
# and the folders below the mount point that the programs are copied into.
FILE_SYSTEMS = {
    "ext4": ("""
        truncate -s 64M "$root/ext4.img"
        mkfs.ext4 -q -F "$root/ext4.img"
        mount -o loop "$root/ext4.img" "$at"
        """, ["."]),
    "tmpfs": ("""
        mount -t tmpfs tmpfs "$at"
        """, ["."]),
    "btrfs": ("""
        truncate -s 256M "$root/btrfs.img"
        mkfs.btrfs -q "$root/btrfs.img" >/dev/null
        mount -o loop "$root/btrfs.img" "$at"
        btrfs -q subvolume create "$at/subvolume"
        """, [".", "subvolume"]),
    # The lower layer is a plain folder that already holds the programs; the
    # upper one gets its own copies once the overlay is mounted.
    "overlay": ("""
        mkdir -p "$root/lower/lower" "$root/layers"
        cp "$root/programs/"* "$root/lower/lower/"
        mount -t tmpfs tmpfs "$root/layers"
        mkdir "$root/layers/upper" "$root/layers/work"
        mount -t overlay overlay \\
            -o "lowerdir=$root/lower,upperdir=$root/layers/upper,workdir=$root/layers/work" "$at"
        mkdir "$at/upper"
        """, ["lower", "upper"]),
}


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
        cls.skip_reason = None
        cls.places = {}
        if os.geteuid() != 0:
            cls.skip_reason = "mounting file systems needs root"
            return
        cls.root = tempfile.mkdtemp()
        os.mkdir(os.path.join(cls.root, "programs"))
        for name in PROGRAMS:
            shutil.copy2(progtest.program(name), os.path.join(cls.root, "programs"))
        try:
            cls.ns = Namespace()
        except OSError as e:
            cls.skip_reason = "no mount namespace of our own: %s" % e
            return
        # Where mounting is refused outright (a container without the right
        # to mount), nothing here can run.
        probe = cls.ns.shell('mkdir "$root/probe" && mount -t tmpfs tmpfs "$root/probe"', root=cls.root)
        if probe.returncode != 0:
            cls.skip_reason = "mounting is not permitted here: %s" % probe.stderr.strip()
            return
        # Each file system that mounts gets the programs in every folder of
        # its own; one that cannot mount is left out, with the reason.
        cls.unmounted = {}
        for fs, (script, folders) in FILE_SYSTEMS.items():
            at = os.path.join(cls.root, fs)
            os.mkdir(at)
            made = cls.ns.shell(script, root=cls.root, at=at)
            if made.returncode != 0:
                cls.unmounted[fs] = made.stderr.strip()
                continue
            for folder in folders:
                where = os.path.normpath(os.path.join(at, folder))
                copied = cls.ns.shell('cp -n "$root/programs/"* "$where/"', root=cls.root, where=where)
                assert copied.returncode == 0, copied.stderr
                cls.places["%s %s" % (fs, folder)] = where

    @classmethod
    def tearDownClass(cls):
        if hasattr(cls, "ns"):
            cls.ns.close()
        if hasattr(cls, "root"):
            shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        if self.skip_reason:
            self.skipTest(self.skip_reason)

    def run_there(self, place, name, args, stdin, tool=()):
        """Runs the copy of `name` at `place` in the namespace, at the small
        soft stack limit, under `tool` when given."""
        path = os.path.join(self.places[place], name)
        p = subprocess.run([*self.ns.prefix(), *tool, path, *map(str, args)], input=stdin.encode(),
                           capture_output=True, timeout=progtest.scaled(60),
                           preexec_fn=progtest._limit_stack(SMALL_STACK_KIB))
        return p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")

    def test_every_file_system_mounts(self):
        # A kernel without one of these drivers cannot mount it: that is the
        # one reason to leave a file system out, and it is named.
        for fs, reason in self.unmounted.items():
            with self.subTest(file_system=fs):
                if "unknown filesystem type" in reason or "No such device" in reason:
                    self.skipTest("the kernel cannot mount %s: %s" % (fs, reason))
                self.fail("%s did not mount: %s" % (fs, reason))

    def test_layer_gives_the_stack_and_the_name(self):
        for place in self.places:
            with self.subTest(place=place):
                self.assertEqual(self.run_there(place, "stack-probe", [100000], "x\n"),
                                 (0, "soft %d\nname stack-probe\narg 100000\nstatic 7\nin x\ndepth reached\n"
                                  % (256 * MIB), ""))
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
                    # The process is named after the tool that the kernel started.
                    rc, out, err = self.run_there(place, "stack-probe", [10], "x\n", prefix)
                    self.assertEqual((rc, err), (0, ""))
                    self.assertRegex(out, r"^soft %d\nname [^\n]+\narg 10\nstatic 7\nin x\ndepth reached\n$"
                                     % (8 * MIB))


if __name__ == "__main__":
    progtest.main()
