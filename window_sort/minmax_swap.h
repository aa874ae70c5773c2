// The one operation of the window sort problem.
#pragma once

#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

// Min-max swap on the k elements starting at `first`: exchanges the leftmost
// smallest and the leftmost largest element of the window. When they are the
// same element (all values equal, in particular k = 1) nothing changes.
template <class It>
inline void minmax_swap(It first, int k) {
    It lo = first, hi = first;
    for (It it = first; it != first + k; ++it) {
        if (*it < *lo) lo = it;
        if (*hi < *it) hi = it;
    }
    std::swap(*lo, *hi);
}

// Breadth-first search over the orders reachable from `start` by min-max swaps
// on windows of k elements. For every swap of a dequeued order `from` at
// window start w giving `next`, calls enter(next, w, from); when it returns
// true (`next` was new), `next` is queued.
template <class Enter>
void explore_orders(const std::vector<int32_t>& start, int32_t k, Enter enter) {
    const int32_t n = static_cast<int32_t>(start.size());
    std::queue<std::vector<int32_t>> q;
    q.push(start);
    while (!q.empty()) {
        std::vector<int32_t> s = q.front();
        q.pop();
        if (n < k) continue;
        for (int32_t w = 0; w <= n - k; w++) {
            std::vector<int32_t> next = s;
            minmax_swap(next.begin() + w, k);
            if (enter(next, w, s)) q.push(next);
        }
    }
}
