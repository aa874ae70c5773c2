// Untimed `main` frames: read the test count, then call the program's `solve`
// once per test. A missing or unreadable count runs no test.
#pragma once

#include <cstdint>
#include <iostream>

void solve();

namespace test_loop {

// Synchronisation with C stdio turned off and cin untied from cout.
inline int run_untied() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t t = 0;
    std::cin >> t;
    for (int32_t i = 0; i < t; i++) solve();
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
