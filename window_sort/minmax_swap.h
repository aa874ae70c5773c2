// The one operation of the window sort problem.
#pragma once

#include <utility>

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
