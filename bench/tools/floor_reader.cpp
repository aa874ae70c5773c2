// The input floor of a program: reads every whitespace-separated token of
// standard input with the given stream set-up and does nothing else, so that a
// program's time can be set against the time its input alone takes to read.
//
//   floor-reader <sync|untied|stdio> <numbers|words>
//
// sync    iostreams as they are (synchronised with stdio, cin tied to cout)
// untied  synchronisation off, cin untied from cout
// stdio   scanf
// numbers reads signed 64-bit integers; words reads strings (any token)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: floor-reader <sync|untied|stdio> <numbers|words>\n");
        return 2;
    }
    const bool stdio = std::strcmp(argv[1], "stdio") == 0;
    const bool words = std::strcmp(argv[2], "words") == 0;
    if (std::strcmp(argv[1], "untied") == 0) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    uint64_t check = 0;
    if (stdio) {
        static char buf[1 << 20];
        long long x;
        if (words)
            while (std::scanf("%1048575s", buf) == 1) check += uint8_t(buf[0]);
        else
            while (std::scanf("%lld", &x) == 1) check += uint64_t(x);
        std::printf("%llu\n", (unsigned long long)(check & 1));
    } else {
        std::string s;
        int64_t x;
        if (words)
            while (std::cin >> s) check += s.size();
        else
            while (std::cin >> x) check += uint64_t(x);
        std::cout << (check & 1) << '\n';
    }
    return 0;
}
