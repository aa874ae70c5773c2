// Stopping on input that a program cannot answer safely.
//
// Where a test breaks its problem's format in a way that would make a program
// read or write out of bounds or wait forever, the program stops instead: the
// answers written so far go out, then one line
//     <program>: invalid input: <what>
// on standard error, and the exit status is 1.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace input_guard {

[[noreturn]] inline void reject(const char* what) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: invalid input: %s\n", program_invocation_short_name, what);
    std::exit(1);
}

// Reads one token from standard input; a missing or malformed token stops the
// program with `what` as the reason.
template <class T>
T read(const char* what) {
    T value{};
    if (!(std::cin >> value)) reject(what);
    return value;
}

}  // namespace input_guard
