// Prints the stack soft limit it runs under, its process name and its
// arguments, echoes standard input to standard output, then recurses to the
// depth given as first argument (each level holds 1 KiB on the stack) and
// prints "depth reached".
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

static int static_probe_value = [] { return 7; }();

static int dig(int depth) {
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    if (depth == 0) return pad[0];
    return dig(depth - 1) + pad[0];
}

int main(int argc, char** argv) {
    rlimit lim;
    getrlimit(RLIMIT_STACK, &lim);
    std::cout << "soft " << (lim.rlim_cur == RLIM_INFINITY ? -1LL : (long long)lim.rlim_cur) << "\n";
    std::string name;
    std::getline(std::ifstream("/proc/self/comm"), name);
    std::cout << "name " << name << "\n";
    for (int i = 1; i < argc; i++) std::cout << "arg " << argv[i] << "\n";
    std::cout << "static " << static_probe_value << "\n";
    std::string line;
    while (std::getline(std::cin, line)) std::cout << "in " << line << "\n";
    int depth = argc > 1 ? std::atoi(argv[1]) : 0;
    dig(depth);
    std::cout << "depth reached" << std::endl;
    return 0;
}
