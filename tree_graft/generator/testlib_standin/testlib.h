// A small stand-in for the part of the testlib generator interface that
// graft-casewriter uses: registerGen, the global engine `rnd` and shuffle.
//
// The engine is seeded deterministically from all command-line arguments, so
// one command line always gives one file. The draws are our own: files made
// with this stand-in differ from those of the real library in the random
// orders they contain. Build with -DTESTLIB_DIR=<folder holding testlib.h> to
// use the real library instead.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>

class random_t {
public:
    void seed(uint64_t s) { gen_.seed(s); }

    // Uniform integer in [0, n) for n >= 1, without modulo bias.
    uint64_t below(uint64_t n) {
        const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        uint64_t x;
        do x = gen_(); while (x >= limit);
        return x % n;
    }

private:
    std::mt19937_64 gen_{0};
};

inline random_t rnd;

// Seeds `rnd` from every argument after the program name (FNV-1a over the
// arguments, each followed by a separator byte, so "a b" and "ab" differ).
inline void registerGen(int argc, char* argv[], int /*randomGeneratorVersion*/) {
    uint64_t h = 14695981039346656037ULL;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ULL; };
    for (int i = 1; i < argc; i++) {
        for (const char* p = argv[i]; *p; ++p) mix(static_cast<unsigned char>(*p));
        mix(0xff);
    }
    rnd.seed(h);
}

// Uniform random order of [first, last), drawn from `rnd`.
template <class RandomIt>
void shuffle(RandomIt first, RandomIt last) {
    const auto n = static_cast<uint64_t>(std::distance(first, last));
    for (uint64_t i = 1; i < n; i++) std::iter_swap(first + i, first + rnd.below(i + 1));
}
