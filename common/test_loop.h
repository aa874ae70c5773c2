// Untimed `main` frames: read the test count, then call the program's `solve`
// once per test. An unreadable count runs no test; a missing one runs as many
// tests as the count held before the read (none unless the frame says so).
#pragma once

#include <cstdint>
#include <iostream>

void solve();

namespace test_loop {

// Synchronisation with C stdio turned off and cin untied from cout. The count
// is read into a `Count` that holds `t` before the read.
template <class Count = int32_t>
inline int run_untied(Count t = 0) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cin >> t;
    for (Count i = 0; i < t; i++) solve();
    return 0;
}

// Streams left as they are: synchronised, cin tied to cout.
inline int run_synced() {
    int32_t t = 0;
    std::cin >> t;
    for (int32_t i = 0; i < t; i++) solve();
    return 0;
}

}  // namespace test_loop
