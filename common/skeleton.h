// The timed solution frame shared by the skeleton programs.
//
// Include this header from exactly one source file of a program, before the
// program's own globals: it defines the clock-seeded engine `rng`, `uid`,
// `rnd` and `rndd`, and `skeleton::run`, the timed `main` body that calls the
// program's `solve` once per test and writes the timing line on standard
// error. The points where the programs differ are parameters of `run`.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

#include "test_loop.h"

void solve();

namespace skeleton {

// Wall clock with nanosecond resolution: seconds * 10^9 + nanoseconds.
inline int64_t wall_clock_ns() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000LL + int64_t(ts.tv_nsec);
}

enum class Streams {
    // Synchronisation with C stdio off; cin untied from cout; cout's tie cleared.
    untied,
    // Streams left as they are: synchronised, cin tied to cout.
    synced,
};

enum class LineEnd {
    newline,
    newline_and_flush,
};

}  // namespace skeleton

std::mt19937 rng(static_cast<uint32_t>(skeleton::wall_clock_ns()));
std::uniform_int_distribution<int> uid(0, 10000000);

int rnd(int x) { return uid(rng) % x; }
double rndd() { return rand() / 32767.0; }

namespace skeleton {

inline void no_preparation() {}

// The timed main: stream set-up, start time, the program's own preparation
// (part of the timed span), the test count (1 unless a value is read, by
// `read` when the program reads it otherwise), one `solve` per test, then
// "Execution time: <ms> ms" on standard error.
template <class Prepare = void (*)()>
int run(Streams streams, LineEnd line_end, Prepare prepare = no_preparation,
        void (*read)(int32_t&) = test_loop::read_count<int32_t>) {
    if (streams == Streams::untied) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::cout.tie(nullptr);
    }
    const int64_t start = wall_clock_ns();
    prepare();
    int32_t t = 1;
    read(t);
    for (int32_t i = 0; i < t; i++) solve();
    const int64_t elapsed_ms = (wall_clock_ns() - start) / 1000000;
    std::cerr << "Execution time: " << elapsed_ms << " ms";
    if (line_end == LineEnd::newline_and_flush)
        std::cerr << std::endl;
    else
        std::cerr << '\n';
    return 0;
}

}  // namespace skeleton
