// Untimed `main` frames: read the test count, then call the program's `solve`
// once per test. An unreadable count runs no test; a missing one runs as many
// tests as the count held before the read (none unless the frame says so).
#pragma once

#include <cstdint>
#include <iostream>

void solve();

namespace test_loop {

// How the frames read the count: a count that cannot be read leaves `t` as it
// was. A program that reads it otherwise passes its own reader.
template <class Count>
void read_count(Count& t) {
    std::cin >> t;
}

// Synchronisation with C stdio turned off and cin untied from cout. The count
// is read into a `Count` that holds `t` before the read.
template <class Count = int32_t>
inline int run_untied(Count t = 0, void (*read)(Count&) = read_count<Count>) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    read(t);
    for (Count i = 0; i < t; i++) solve();
    return 0;
}

// Streams left as they are: synchronised, cin tied to cout.
inline int run_synced(void (*read)(int32_t&) = read_count<int32_t>) {
    int32_t t = 0;
    read(t);
    for (int32_t i = 0; i < t; i++) solve();
    return 0;
}

}  // namespace test_loop
