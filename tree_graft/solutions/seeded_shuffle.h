// The candidate shuffle of graft-sampled, drawn from a 32-bit Mersenne Twister.
//
// Written out step by step (rather than left to std::shuffle) so that the
// order of the candidates is fixed by the engine's outputs alone, whatever the
// standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace graft {

// A uniform draw in [0, R) for 1 <= R <= 2^32 - 1: multiply-and-shift with
// rejection of the few low products that would bias the result.
inline uint32_t draw_below(std::mt19937& gen, uint32_t R) {
    uint64_t p = uint64_t(gen()) * R;
    if (static_cast<uint32_t>(p) < R) {
        const uint32_t h = static_cast<uint32_t>((uint64_t(1) << 32) - R) % R;
        while (static_cast<uint32_t>(p) < h) p = uint64_t(gen()) * R;
    }
    return static_cast<uint32_t>(p >> 32);
}

template <class T>
void seeded_shuffle(std::vector<T>& v, std::mt19937& gen) {
    const uint64_t N = v.size();
    if (N == 0) return;
    if (4294967295ULL / N >= N) {
        // Small lists: two positions per draw.
        uint64_t i = 1;
        if (N % 2 == 0) {
            const uint32_t u = draw_below(gen, 2);
            std::swap(v[1], v[u]);
            i = 2;
        }
        while (i < N) {
            const uint32_t R = static_cast<uint32_t>((i + 1) * (i + 2));
            const uint32_t u = draw_below(gen, R);
            std::swap(v[i], v[u / (i + 2)]);
            std::swap(v[i + 1], v[u % (i + 2)]);
            i += 2;
        }
    } else {
        for (uint64_t i = 1; i < N; i++) {
            const uint32_t u = draw_below(gen, static_cast<uint32_t>(i + 1));
            std::swap(v[i], v[u]);
        }
    }
}

}  // namespace graft
