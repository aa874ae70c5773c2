// Reading one window sort test, and the answer of tests that no operation can
// change.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "input_guard.h"

namespace test_input {

// Reads n, k and the n values of one test into `a`. The array grows with the
// values actually read, so an announced length without its values costs no
// memory up front.
inline void read_test(int32_t& n, int32_t& k, std::vector<int32_t>& a) {
    if (!(std::cin >> n >> k)) input_guard::reject("input ends early or holds a bad number");
    if (n < 0) input_guard::reject("negative array length");
    a.clear();
    for (int32_t j = 0; j < n; j++) {
        int32_t v;
        if (!(std::cin >> v)) input_guard::reject("input ends early or holds a bad number");
        a.push_back(v);
    }
}

inline bool non_decreasing(const std::vector<int32_t>& a) {
    for (size_t j = 1; j < a.size(); j++)
        if (a[j] < a[j - 1]) return false;
    return true;
}

// True when `a` holds each of the numbers 1 to a.size() exactly once.
inline bool is_order_of_1_to_n(const std::vector<int32_t>& a) {
    std::vector<char> seen(a.size() + 1, 0);
    for (int32_t v : a) {
        if (v < 1 || int64_t(v) > int64_t(a.size()) || seen[v]) return false;
        seen[v] = 1;
    }
    return true;
}

// The answer of a test whose only sortable array is the sorted one (no
// operation can change anything): "YES" and 0, or "NO".
inline void answer_without_operations(const std::vector<int32_t>& a) {
    if (non_decreasing(a))
        std::cout << "YES\n0\n";
    else
        std::cout << "NO\n";
}

}  // namespace test_input
