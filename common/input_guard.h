// Stopping on input that a program cannot answer safely.
//
// Where a test breaks its problem's format in a way that would make a program
// read or write out of bounds or wait forever, the program stops instead: the
// answers written so far go out, then one line
//     <program>: invalid input: <what>
// on standard error, and the exit status is 1.
#pragma once

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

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

// True when standard input holds no further token: nothing but white space is
// left before its end (or an earlier read has failed, after which nothing more
// can be read). Skips that white space.
inline bool at_end() {
    std::cin >> std::ws;
    return std::cin.peek() == std::char_traits<char>::eof();
}

// Reads one token where the input may also end: returns false, with `value`
// untouched, when no token is left (at_end()). A token that is there but
// does not read as a T (no number, or a number beyond T's range) is malformed
// whether anything follows it or not, and stops the program with `what` as
// the reason.
template <class T>
bool read_unless_ended(T& value, const char* what) {
    if (at_end()) return false;
    if (!(std::cin >> value)) reject(what);
    return true;
}

// True when the number just read is only the start of its token: the next
// character is there and is no white space (12x, 1e3, 0x1, a NUL byte after
// the digits). A read that stopped at the end of the input has nothing after
// it. Looks at a character that the read has already fetched, so it never
// waits for more input.
inline bool number_goes_on() {
    if (!std::cin.good()) return false;
    const int next = std::cin.rdbuf()->sgetc();
    return next != std::char_traits<char>::eof() && !std::isspace(static_cast<unsigned char>(next));
}

// read() for a number that must make up its whole token.
template <class T>
T read_whole(const char* what) {
    const T value = read<T>(what);
    if (number_goes_on()) reject(what);
    return value;
}

// read_unless_ended() for a number that must make up its whole token.
template <class T>
bool read_whole_unless_ended(T& value, const char* what) {
    if (!read_unless_ended(value, what)) return false;
    if (number_goes_on()) reject(what);
    return true;
}

}  // namespace input_guard
