// Large main-thread stack for every program.
//
// Linux takes the main thread's stack size from RLIMIT_STACK at exec time, so
// it cannot be fixed at link time. This hook runs from .preinit_array, before
// any constructor or static initialiser of the program: when the soft limit is
// below 256 MiB and the hard limit allows 256 MiB, it raises the soft limit
// and re-executes the same binary with the same arguments and environment, so
// that the kernel lays out the new stack. The binary is re-executed through
// its own path (what /proc/self/exe points to), so that the process keeps its
// name in ps and top; only when that path cannot be read or started, through
// /proc/self/exe itself. The standard streams are inherited
// untouched and nothing is printed. After the re-exec the soft limit is
// already large enough, so the program is executed at most once more. When
// the limit cannot be raised (or the exec fails) the program just runs with
// the stack it has.
#include <limits.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr rlim_t kWantedStack = rlim_t(256) << 20;

void raise_stack_and_reexec(int, char** argv, char** envp) {
    struct rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= kWantedStack) return;
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < kWantedStack) return;
    struct rlimit raised = lim;
    raised.rlim_cur = kWantedStack;
    if (setrlimit(RLIMIT_STACK, &raised) != 0) return;
    char self[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len > 0) {
        self[len] = '\0';
        execve(self, argv, envp);
    }
    execve("/proc/self/exe", argv, envp);
    // The exec failed: put the limit back and carry on with the current stack.
    setrlimit(RLIMIT_STACK, &lim);
}

}  // namespace

__attribute__((section(".preinit_array"), used))
static void (*const big_stack_hook)(int, char**, char**) = raise_stack_and_reexec;
