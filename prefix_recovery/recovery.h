// What the two prefix-sum recovery programs share: reading a test's tokens
// with a clean stop on input that is cut short or cannot be held, and the
// running-sum step.
//
// Each test gives n and then 2n values: the elements of a non-decreasing
// array of non-negative values and its prefix sums, mixed together. Both
// programs restore the array greedily; they differ in the container that
// holds the values left and in their `main`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include "input_guard.h"

namespace recovery {

// Reads one signed 64-bit token; input that ends early (or holds something
// that is no number) stops the program instead of leaving the loops of a
// test to run on failed reads.
inline int64_t read_value() {
    return input_guard::read<int64_t>("input ended before the test was complete");
}

// Reads n and returns the number of values that follow it: 2n, or 0 when n
// is 0 or negative. An n whose 2n does not fit in 64 bits stops the program.
inline int64_t read_value_count(int64_t& n) {
    n = read_value();
    if (n > std::numeric_limits<int64_t>::max() / 2) input_guard::reject("n is too large");
    return n > 0 ? 2 * n : 0;
}

// Reads the `count` values of a test. Storage grows with the values
// actually read, so an announced n far beyond the input costs no memory up
// front.
inline std::vector<int64_t> read_values(int64_t count) {
    std::vector<int64_t> values;
    values.reserve(static_cast<size_t>(std::min<int64_t>(count, int64_t(1) << 21)));
    for (int64_t i = 0; i < count; i++) values.push_back(read_value());
    return values;
}

// sum + x with two's-complement wrap-around. Within the input format the
// running sum is always one of the prefix sums and never wraps; outside it
// the sum wraps instead of overflowing.
inline int64_t add_to_sum(int64_t sum, int64_t x) {
    return static_cast<int64_t>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(x));
}

}  // namespace recovery
