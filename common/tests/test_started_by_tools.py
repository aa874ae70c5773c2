"""Every program started by a tool that is itself the process's executable:
through the dynamic loader started by hand, and under valgrind, with the usual
8 MiB soft stack limit. There /proc/self/exe is the tool, so the start-up
layer must not execute it again: each program gives the answers, standard
error and status that it gives when started directly, and under valgrind it
stays under valgrind to its end.
"""

import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor

import progtest
from every_program import ARGS, input_of, outcome, programs
from progtest import ProgramTestCase, run

SMALL_STACK_KIB = 8192


class StartedByTools(ProgramTestCase):
    def test_every_program_has_an_input(self):
        self.assertEqual([p for p in programs() if input_of(p) is None], [])

    def started_natively(self, name):
        """False for the 32-bit program on a host that runs it through an
        emulator: there neither the loader nor valgrind can start it."""
        return not (progtest.RUN32 and progtest.is_32_bit(progtest.program(name)))

    def compare_with_direct_start(self, tool, prefix_of, check=None, timeout=120, left_out=None):
        """Runs every program directly and through prefix_of(name, folder);
        both must give the same. check(name, folder) then looks at what the
        tool left in the run's own folder. left_out: the programs that the
        tool cannot start on this host, each with the reason; each shows as a
        skipped case, as does the 32-bit program on a host that cannot start
        it natively."""
        left_out = dict(left_out or {})
        for name in programs():
            if not self.started_natively(name):
                left_out[name] = ("this host cannot start 32-bit programs (the tests run them through "
                                  "qemu-i386), so %s cannot start %s either" % (tool, name))
        for name, reason in left_out.items():
            with self.subTest(program=name):
                self.skipTest(reason)

        def both(name):
            with tempfile.TemporaryDirectory() as folder:
                kw = dict(args=ARGS.get(name, ()), stack_kib=SMALL_STACK_KIB, timeout=timeout)
                direct = run(name, input_of(name), **kw)
                started = run(name, input_of(name), prefix=prefix_of(name, folder), **kw)
                extra = check(name, folder) if check else None
            return name, outcome(direct), outcome(started), extra

        names = [p for p in programs() if p not in left_out]
        with ThreadPoolExecutor(max_workers=min(4, len(os.sched_getaffinity(0)))) as pool:
            for name, direct, started, extra in pool.map(both, names):
                with self.subTest(program=name):
                    self.assertEqual(started, direct)
                    if check:
                        self.assertEqual(extra, True, extra)

    def test_through_the_dynamic_loader(self):
        self.compare_with_direct_start("the dynamic loader",
                                       lambda name, folder: [progtest.interpreter(progtest.program(name))])

    def test_under_valgrind(self):
        valgrind = shutil.which("valgrind")
        if valgrind is None:
            self.skipTest("valgrind is not installed (tools/setup.sh installs it)")
        if progtest.sanitized(progtest.program("graft-exact")):
            self.skipTest("valgrind cannot run a program built with the address sanitizer")

        def log(folder):
            return os.path.join(folder, "valgrind.log")

        def summary_written(name, folder):
            # Valgrind writes its error summary when the process it started
            # ends: a program that left it would leave no summary.
            with open(log(folder)) as f:
                text = f.read()
            return "ERROR SUMMARY: 0 errors" in text or text[-2000:]

        # valgrind starts a 32-bit program only where it finds the symbols of
        # the 32-bit C library's loader; without them it says so and stops.
        left_out = {}
        for name in programs():
            if self.started_natively(name) and progtest.is_32_bit(progtest.program(name)):
                r = run(name, "", prefix=[valgrind], timeout=60)
                if r.rc != 0 and "Cannot continue" in r.err:
                    left_out[name] = ("valgrind cannot start 32-bit programs such as %s on this host: "
                                      "it lacks the 32-bit loader's symbols" % name)
        self.compare_with_direct_start(
            "valgrind", lambda name, folder: [valgrind, "--log-file=" + log(folder)],
            check=summary_written, timeout=600, left_out=left_out)


if __name__ == "__main__":
    progtest.main()
