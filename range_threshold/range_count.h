// The per-query counting programs: every range is counted afresh into a map
// from value to multiplicity, and candidate values h are tested with a heap
// of multiplicities: with one copy of h removed, h qualifies when at least h
// distinct values remain and the h largest remaining multiplicities add up to
// at least 2h - 2.
//
// Both programs share the array, the reading of a test, the counting of a
// range and the heap test here. They differ in the map (ordered or hash) and
// in the loop over h, which each program's `answer` holds. Include this header
// from exactly one source file of a program: it defines the array `p`.
#pragma once

#include <cstdint>
#include <iostream>
#include <queue>
#include <utility>

#include "input_guard.h"

namespace range_count {

// Capacity of the array `p`.
constexpr int32_t kCapacity = 100010;

}  // namespace range_count

// The current test's values in entries 0..n - 1; later entries keep what an
// earlier, longer test left.
int32_t p[range_count::kCapacity];

namespace range_count {

// Adds 1 to the multiplicity of each of p[l - 1..r - 1] (1-based ends).
template <class Map>
void count_range(Map& multiplicity, int32_t l, int32_t r) {
    for (int32_t i = l - 1; i <= r - 1; i++) multiplicity[p[i]] += 1;
}

// Builds the heap of (reduced count, value) for candidate h, in the map's
// iteration order: h's own count is reduced by one, and values whose reduced
// count is 0 stay out. When the heap holds at least h entries, stores the sum
// of the h largest reduced counts in `sum` and returns true.
template <class Map>
bool top_sum(const Map& multiplicity, int32_t h, int32_t& sum) {
    std::priority_queue<std::pair<int32_t, int32_t>> heap;
    for (const auto& [v, count] : multiplicity) {
        const int32_t reduced = v == h ? count - 1 : count;
        if (reduced > 0) heap.push({reduced, v});
    }
    if (int64_t(heap.size()) < h) return false;
    sum = 0;
    for (int32_t i = 0; i < h; i++) {
        sum += heap.top().first;
        heap.pop();
    }
    return true;
}

// Whether enough distinct values are left once one copy of h is removed: h's
// count of copies and the map's number of keys.
inline bool enough_keys(int32_t count_of_h, int64_t keys, int32_t h) {
    return (count_of_h > 1 && keys >= h) || (count_of_h == 1 && keys >= int64_t(h) + 1);
}

// One test: n and q, the n values into p[0..n - 1], then per query its ends
// and one answer line. A query with r < l answers 0; any other is answered by
// `answer(l, r)`. n must fit `p` and every end must lie in 1..n.
template <class Answer>
void run_test(Answer answer) {
    const int32_t n = input_guard::read<int32_t>("missing or unreadable n");
    const int32_t q = input_guard::read<int32_t>("missing or unreadable q");
    if (n < 0 || n > kCapacity) input_guard::reject("n outside 0..100010");
    for (int32_t i = 0; i < n; i++) p[i] = input_guard::read<int32_t>("missing or unreadable value");
    for (int32_t i = 0; i < q; i++) {
        const int32_t l = input_guard::read<int32_t>("missing or unreadable query");
        const int32_t r = input_guard::read<int32_t>("missing or unreadable query");
        if (l < 1 || l > n || r < 1 || r > n) input_guard::reject("query end outside 1..n");
        std::cout << (r < l ? 0 : answer(l, r)) << '\n';
    }
}

}  // namespace range_count
