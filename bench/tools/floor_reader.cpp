// The input floor of a program: reads every whitespace-separated token of
// standard input with the given stream set-up and, when given a file of
// answers, writes that file to standard output, so that a program's time can
// be set against the time its input and output alone take.
//
//   floor-reader <sync|untied|stdio> <numbers|words> [answers file]
//
// sync    iostreams as they are (synchronised with stdio, cin tied to cout)
// untied  synchronisation off, cin untied from cout
// stdio   scanf
// numbers reads signed 64-bit integers; words reads strings (any token)
//
// The answers are written at the least cost a program could write them,
// whatever the program's own way: the file goes to standard output in blocks
// of 64 KiB, each one read and one write, with no stream in between (a
// program's answers are at most formatted into such a buffer and written the
// same way). Not the whole file at once: a buffer as large as the answers
// (tens of MB for window-tables) costs a page fault per 4 KiB page it takes,
// on some hosts more system time than the whole copy through one small
// buffer, and more than a program that writes through a small buffer pays.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr size_t BLOCK = 1 << 16;

uint64_t read_tokens(bool stdio, bool words) {
    uint64_t check = 0;
    if (stdio) {
        static char buf[1 << 20];
        long long x;
        if (words)
            while (std::scanf("%1048575s", buf) == 1) check += uint8_t(buf[0]);
        else
            while (std::scanf("%lld", &x) == 1) check += uint64_t(x);
    } else {
        std::string s;
        int64_t x;
        if (words)
            while (std::cin >> s) check += s.size();
        else
            while (std::cin >> x) check += uint64_t(x);
    }
    return check;
}

// Copies the file to standard output through one buffer of BLOCK bytes: one
// read and one write a block (the rest of a block again where a pipe takes
// less at a time). False where the file cannot be read or the output fails.
bool copy_out(const char* path) {
    static char block[BLOCK];
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return false;
    bool ok = true;
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t w = write(STDOUT_FILENO, block + done, size_t(got - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            done += w;
        }
    }
    close(fd);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: floor-reader <sync|untied|stdio> <numbers|words> [answers]\n");
        return 2;
    }
    if (std::strcmp(argv[1], "untied") == 0) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    const uint64_t check = read_tokens(std::strcmp(argv[1], "stdio") == 0,
                                       std::strcmp(argv[2], "words") == 0);
    if (argc == 4 && !copy_out(argv[3])) {
        std::fprintf(stderr, "floor-reader: cannot copy %s to standard output\n", argv[3]);
        return 2;
    }
    // The sum keeps the reading from being optimised away.
    [[maybe_unused]] static volatile uint64_t sink;
    sink = check;
    return 0;
}
