// Reading a word chain test and writing its answer line: the shared pieces of
// the programs over sorted words, suffix maps and pairwise tests.
//
// Input that the programs cannot answer stops them with the project's
// one-line error: n and k unreadable, n below the program's fewest words (1,
// or 0 for a program that answers a test without words), fewer words than
// announced.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include "input_guard.h"

namespace chain_io {

// Reads n and k of a test; n must be at least `fewest`.
template <class Int>
void read_counts(Int& n, Int& k, Int fewest = 1) {
    if (!(std::cin >> n >> k)) input_guard::reject("cannot read n and k");
    if (n < fewest) input_guard::reject(fewest > 0 ? "a test needs at least one word" : "a negative word count");
}

inline void read_word(std::string& w) {
    if (!(std::cin >> w)) input_guard::reject("fewer words than announced");
}

// The minimum overlap a program works with: k of 0 or less acts as 1, so no
// overlap is ever empty.
template <class Int>
Int least_overlap(Int k) {
    return k < 1 ? Int(1) : k;
}

// The answer line: values[1..n-1], `unreached` written as -1, each followed
// by a blank, then a newline.
template <class T>
void write_answers(const T* values, int64_t n, T unreached) {
    for (int64_t i = 1; i < n; i++) std::cout << (values[i] == unreached ? T(-1) : values[i]) << ' ';
    std::cout << '\n';
}

}  // namespace chain_io
