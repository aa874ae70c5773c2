// The input floor of a program: reads every whitespace-separated token of
// standard input with the given stream set-up and, when given a file of
// answers, writes it line by line the way the program writes its lines, so
// that a program's time can be set against the time its input and output alone
// take.
//
//   floor-reader <sync|untied|stdio> <numbers|words> [answers file [flush]]
//
// sync    iostreams as they are (synchronised with stdio, cin tied to cout)
// untied  synchronisation off, cin untied from cout
// stdio   scanf and printf
// numbers reads signed 64-bit integers; words reads strings (any token)
// flush   every answer line is flushed as it is written
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5 || (argc == 5 && std::strcmp(argv[4], "flush") != 0)) {
        std::fprintf(stderr, "usage: floor-reader <sync|untied|stdio> <numbers|words> [answers [flush]]\n");
        return 2;
    }
    const bool stdio = std::strcmp(argv[1], "stdio") == 0;
    const bool words = std::strcmp(argv[2], "words") == 0;
    const bool flush = argc == 5;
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
    } else {
        std::string s;
        int64_t x;
        if (words)
            while (std::cin >> s) check += s.size();
        else
            while (std::cin >> x) check += uint64_t(x);
    }
    if (argc >= 4) {
        std::ifstream answers(argv[3]);
        if (!answers) {
            std::fprintf(stderr, "floor-reader: cannot read %s\n", argv[3]);
            return 2;
        }
        std::string line;
        while (std::getline(answers, line)) {
            if (stdio) {
                std::fputs(line.c_str(), stdout);
                std::fputc('\n', stdout);
                if (flush) std::fflush(stdout);
            } else if (flush) {
                std::cout << line << std::endl;
            } else {
                std::cout << line << '\n';
            }
        }
    }
    // The sum keeps the reading from being optimised away.
    [[maybe_unused]] static volatile uint64_t sink;
    sink = check;
    return 0;
}
