// Large main-thread stack for every program.
//
// Linux takes the main thread's stack size from RLIMIT_STACK at exec time, so
// it cannot be fixed at link time. This hook runs from .preinit_array, before
// any constructor or static initialiser of the program: when the soft limit is
// below 256 MiB and the hard limit allows 256 MiB, it raises the soft limit
// and re-executes the program with the same arguments and environment, so
// that the kernel lays out the new stack.
//
// The re-execution goes through /proc/self/exe, which names the file that is
// running and not a path: whatever has been moved to or written over the
// program's path since it started (a rebuild, an install) is not what runs.
// The kernel names a process after the file name it was started through, so
// the re-executed copy would be called "exe" in ps and top; it gives itself
// the name of its own file back first thing. The standard streams are
// inherited untouched and nothing is printed. After the re-exec the soft limit
// is already large enough, so the program is executed at most once more. When
// the limit cannot be raised (or the exec fails) the program just runs with
// the stack it has.
//
// /proc/self/exe is the program's own file only when the kernel started the
// program itself. Under a tool that is the process's executable and loads the
// program on its own (valgrind, the dynamic loader started by hand) it is the
// tool, and executing it would start the tool again with the program's
// arguments. So the hook first checks that the file behind /proc/self/exe is
// the one mapped where the program's headers are; when it is not, or that
// cannot be told, the program runs with the stack it has. valgrind answers for
// the program when /proc/self/exe is opened or read as a link, but not when it
// is stat()ed, so the check compares what stat() says of it with the mapping
// that /proc/self/maps lists: first with the device and inode listed there,
// then, where those differ, with what stat() says of the file at the path
// listed there. The second comparison is needed where the file system gives
// a mapped file another device than stat() does: btrfs lists the device of
// the whole file system while stat() gives each subvolume its own, and
// overlayfs lists the device and inode of the file in the layer below.
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr rlim_t kWantedStack = rlim_t(256) << 20;
constexpr char kSelf[] = "/proc/self/exe";

// Started through kSelf: by this hook, since any other process that executes
// that path starts its own program.
bool is_reexecuted() {
    const char* started_as = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    return started_as != nullptr && strcmp(started_as, kSelf) == 0;
}

// Names the process after the file it runs, as the kernel does for a program
// started through its path. A file since removed or replaced at that path
// reads back with " (deleted)" after its name.
void take_own_name() {
    char path[PATH_MAX];
    const ssize_t len = readlink(kSelf, path, sizeof path - 1);
    if (len <= 0) return;
    path[len] = '\0';
    constexpr char kDeleted[] = " (deleted)";
    const size_t tail = sizeof kDeleted - 1;
    if (size_t(len) > tail && strcmp(path + len - tail, kDeleted) == 0) path[len - tail] = '\0';
    const char* slash = strrchr(path, '/');
    prctl(PR_SET_NAME, slash ? slash + 1 : path, 0, 0, 0);
}

// Calls line(text) for every line of the file at `path` with the line's
// first PATH_MAX + 127 characters, which is all that the caller looks at.
// Stops early when line() returns true, and then returns true.
template <class Line>
bool scan_lines(const char* path, Line line) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char chunk[4096], text[PATH_MAX + 128];
    size_t kept = 0;
    bool skipping = false, found = false;
    ssize_t got;
    while (!found && (got = read(fd, chunk, sizeof chunk)) > 0) {
        for (ssize_t i = 0; i < got && !found; i++) {
            if (chunk[i] == '\n') {
                text[kept] = '\0';
                found = line(text);
                kept = 0;
                skipping = false;
            } else if (!skipping) {
                text[kept++] = chunk[i];
                skipping = kept == sizeof text - 1;
            }
        }
    }
    close(fd);
    return found;
}

bool same_file(const struct stat64& a, dev_t dev, unsigned long long ino) {
    return a.st_dev == dev && a.st_ino == ino;
}

// True when the file behind kSelf, which the kernel would start again, is the
// file mapped where the program's headers are.
bool self_is_own_file() {
    struct stat64 exe;
    if (stat64(kSelf, &exe) != 0) return false;
    const unsigned long headers = getauxval(AT_PHDR);
    if (headers == 0) return false;
    bool same = false;
    scan_lines("/proc/self/maps", [&](const char* text) {
        // start-end perms offset major:minor inode path
        unsigned long start, end;
        unsigned major_no, minor_no;
        unsigned long long inode;
        int path_at = 0;
        if (sscanf(text, "%lx-%lx %*s %*s %x:%x %llu %n", &start, &end, &major_no, &minor_no, &inode,
                   &path_at) != 5)
            return false;
        if (headers < start || headers >= end) return false;
        struct stat64 mapped;
        same = same_file(exe, makedev(major_no, minor_no), inode) ||
               (path_at > 0 && text[path_at] == '/' && stat64(text + path_at, &mapped) == 0 &&
                same_file(exe, mapped.st_dev, mapped.st_ino));
        return true;
    });
    return same;
}

void raise_stack_and_reexec(int, char** argv, char** envp) {
    if (is_reexecuted()) {
        take_own_name();
        return;
    }
    struct rlimit lim;
    if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= kWantedStack) return;
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < kWantedStack) return;
    if (!self_is_own_file()) return;
    struct rlimit raised = lim;
    raised.rlim_cur = kWantedStack;
    if (setrlimit(RLIMIT_STACK, &raised) != 0) return;
    execve(kSelf, argv, envp);
    // The exec failed: put the limit back and carry on with the current stack.
    setrlimit(RLIMIT_STACK, &lim);
}

}  // namespace

__attribute__((section(".preinit_array"), used))
static void (*const big_stack_hook)(int, char**, char**) = raise_stack_and_reexec;
