// Runs a command as the child of this small process and reports the command's
// own peak resident memory.
//
//   peak-run <fd> <command> [args...]
//
// A process keeps, as its peak, the largest resident size it had before it
// started the command too, and a process forked from a large one (such as the
// Python benchmark driver) starts out as large as its parent: its peak would
// be the driver's size for every command smaller than the driver. Forked from
// this small process, the command's peak is its own (plus this process's
// size, well under a MiB).
//
// Writes the command's peak resident size in KiB, a decimal and a newline, to
// file descriptor fd, then ends the way the command ended: with its exit
// status, or by the signal that ended it (without a core file).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: peak-run <fd> <command> [args...]\n");
        return 2;
    }
    const int fd = std::atoi(argv[1]);
    fcntl(fd, F_SETFD, FD_CLOEXEC);  // the command does not inherit it
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("peak-run: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("peak-run: wait4");
            return 2;
        }
    }
    dprintf(fd, "%ld\n", usage.ru_maxrss);
    close(fd);
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        const struct rlimit no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        std::signal(sig, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, sig);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        std::raise(sig);
    }
    return WEXITSTATUS(status);
}
