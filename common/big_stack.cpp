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
// program on its own (valgrind, the dynamic loader started by hand, qemu's
// user-mode emulation) it is the tool, and executing it would start the tool
// again with the program's arguments. So the hook first makes sure that the
// file behind /proc/self/exe is the program; when it is not, or that cannot be
// told, the program runs with the stack it has. Two checks, neither of which
// reads a path or a device number that two interfaces could report apart:
//  - The file that open() gives for /proc/self/exe is the one that stat()
//    describes (fstat() against stat(), the same interface on both sides).
//    valgrind and qemu answer an open() of it with the program's file but a
//    stat() with their own.
//  - That file's ELF header, program headers, interpreter name and notes (the
//    build ID among them) are the bytes mapped at the start of the program's
//    image, which the program headers found through AT_PHDR locate. The
//    loader started by hand and any other tool whose file it is differ there.
// Both hold whatever file system the program lies on and whatever its path
// looks like by now (removed, renamed, too long to print).
#include <elf.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <stdint.h>
#include <string.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
// reads back with " (deleted)" after its name. A path longer than a page
// cannot be read back at all, and the name stays "exe".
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

// True when the `size` bytes at `offset` of the file open on `fd` are the
// bytes at `mapped`. Reads a little at a time: the hook runs on whatever
// stack the program was started with.
bool file_holds(int fd, off_t offset, size_t size, const unsigned char* mapped) {
    unsigned char chunk[256];
    while (size > 0) {
        const ssize_t got = pread(fd, chunk, size < sizeof chunk ? size : sizeof chunk, offset);
        if (got <= 0 || memcmp(chunk, mapped, size_t(got)) != 0) return false;
        offset += got;
        mapped += got;
        size -= size_t(got);
    }
    return true;
}

// True when the file open on `fd` begins as the program's image does: its
// ELF header and the program headers, interpreter name and notes that lie in
// the image's first mapping. The image is located through the program
// headers that AT_PHDR points at (the program's own also when a loader
// started by hand mapped it); only memory of that first mapping is read.
bool file_begins_as_image(int fd) {
    const auto* headers = reinterpret_cast<const ElfW(Phdr)*>(getauxval(AT_PHDR));
    const size_t count = getauxval(AT_PHNUM);
    if (headers == nullptr || getauxval(AT_PHENT) != sizeof(ElfW(Phdr))) return false;
    const ElfW(Phdr)* table = nullptr;
    const ElfW(Phdr)* first = nullptr;
    for (size_t i = 0; i < count; i++) {
        if (headers[i].p_type == PT_PHDR) table = &headers[i];
        if (headers[i].p_type == PT_LOAD && headers[i].p_offset == 0 && first == nullptr) first = &headers[i];
    }
    if (table == nullptr || first == nullptr || first->p_filesz < sizeof(ElfW(Ehdr))) return false;
    const uintptr_t bias = reinterpret_cast<uintptr_t>(headers) - table->p_vaddr;
    const auto* image = reinterpret_cast<const unsigned char*>(bias + first->p_vaddr);
    if (!file_holds(fd, 0, sizeof(ElfW(Ehdr)), image)) return false;
    for (size_t i = 0; i < count; i++) {
        const ElfW(Phdr)& h = headers[i];
        if (h.p_type != PT_PHDR && h.p_type != PT_INTERP && h.p_type != PT_NOTE) continue;
        if (h.p_offset > first->p_filesz || h.p_filesz > first->p_filesz - h.p_offset) continue;
        if (!file_holds(fd, off_t(h.p_offset), h.p_filesz, image + h.p_offset)) return false;
    }
    return true;
}

// True when the file behind kSelf, which the kernel would start again, is the
// program that is running.
//
// A file that its user may start but not read (mode 711) cannot be compared.
// No tool of that user can have read it to load it either, so the only tool
// that could be left is one whose own file that user cannot read. Of those,
// the dynamic loader started by hand is told apart by the interpreter's base
// address: the kernel gives one to a program it started with an interpreter,
// and 0 to the loader started as the program itself.
bool self_is_own_file() {
    int fd = open(kSelf, O_RDONLY | O_CLOEXEC);
    const bool unreadable = fd < 0 && errno == EACCES;
    if (unreadable) fd = open(kSelf, O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat64 named, opened;
    const bool same = stat64(kSelf, &named) == 0 && fstat64(fd, &opened) == 0 &&
                      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
                      (unreadable ? getauxval(AT_BASE) != 0 : file_begins_as_image(fd));
    close(fd);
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
