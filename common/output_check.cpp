// Output that cannot be written ends the program with an error.
//
// A write to standard output that fails (a full disk, standard output closed)
// does not stop a program: the stream only remembers it, and the program would
// end with status 0 and its answers lost without a word. So when the program
// ends through exit() (main returning included) with status 0, this flushes
// standard output, both the iostream and the C stdio side of it, and looks once
// at what they remember: when a write has failed, it prints one line
//     <program>: cannot write the output: <reason>
// on standard error and ends the program with status 1. Whatever was written
// before the failure stays written. Nothing is looked at on each write, and a
// program that writes nothing has nothing to fail. A program that ends
// otherwise is left as it is: with a status of its own (its own error line
// included), through abort() (a failed assertion), or by a signal (a game
// player whose peer has gone gets SIGPIPE on its next write, as before).
//
// The check is registered with on_exit() by a constructor that runs before
// the program's own static objects are built. Exit functions run in the
// reverse order of their registration, so the check runs after the
// destructors of those objects and of function-local statics, which may still
// write, and before the C library flushes its streams at the very end.
//
// When it ends the program it does so with _exit(), which skips the exit
// functions registered before it: those of the C++ runtime, which flush
// std::cout (done here) and std::clog (done here too), and the address
// sanitizer's leak check, which is run here first so that a leak is still
// reported.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void check_output(int status, void*) {
    if (status != 0) return;
    // A failed write leaves its reason in errno. The flushes here write what
    // is still buffered, and when that fails its reason is the one to give.
    // When the failure came earlier, errno has held that write's reason since,
    // unless another call has failed after it (whose reason is then given).
    const int earlier = errno;
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    if (!std::cout.fail() && flushed && !std::ferror(stdout)) return;
    const int reason = errno != 0 ? errno : earlier;
    std::clog.flush();
    if (reason != 0)
        std::fprintf(stderr, "%s: cannot write the output: %s\n", program_invocation_short_name,
                     std::strerror(reason));
    else
        std::fprintf(stderr, "%s: cannot write the output\n", program_invocation_short_name);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    _exit(1);
}

__attribute__((constructor(101))) void register_output_check() {
    on_exit(check_output, nullptr);
}

}  // namespace
