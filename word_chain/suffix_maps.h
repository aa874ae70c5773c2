// Word chain over per-length suffix maps with one explicit step per matching
// pair of words: the shared code of chain-suffixmap and chain-suffixmap-stale.
//
// Every word enters the map of every suffix length L from k to its own length,
// keyed by the suffix's polynomial hash (base 50497 modulo 1000000007). Every
// word a then looks the hash of each of its prefixes of length L >= k up in
// the map of length L; every other word b listed there gets a step of cost L
// to a, unless the hashes of overlap L + 1 are equal as well (the lengthening
// exclusion). A Dijkstra search over a max-heap of negated distances gives
// the answers.
//
// The programs differ in which maps a test empties before filling them:
// those of the lengths 1 to its longest word (every test sees only its own
// words), or those of the lengths 0 to n-1, so that the maps of lengths n and
// above keep the entries of earlier tests.
//
// Include from exactly one source per program; its `solve` calls
// suffix_maps::handle_test once per test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "chain_io.h"
#include "input_guard.h"

namespace suffix_maps {

constexpr int64_t capacity = 300300;
constexpr int64_t mod = 1000000007;
constexpr int64_t base = 50497;

enum class Clearing {
    by_word_length,  // the maps of the lengths 1 to the longest word of the test
    by_word_count,   // the maps of the lengths 0 to n-1
};

int64_t n, k;
// The words in input order; index 0 is the source word.
std::string arr[capacity];
// Prefix hashes of every word, |w| + 1 of them, the first 0.
std::vector<int64_t> hs[capacity];
// po[i] = base^i modulo mod.
int64_t po[capacity];
// Per suffix length: suffix hash -> the words with that suffix, in order of insertion.
std::map<int64_t, std::vector<int64_t>> D[capacity];
// Per word b: steps (a, L) from b to a of cost L.
std::vector<std::pair<int64_t, int64_t>> gr[capacity];
// Distances; -1: none yet, at the end unreachable.
int64_t res[capacity];
bool used[capacity];

inline void fill_powers() {
    po[0] = 1;
    for (int64_t i = 1; i < capacity; i++) po[i] = po[i - 1] * base % mod;
}

// Hash of w[i..j) from the prefix hashes h of w.
inline int64_t part_hash(const std::vector<int64_t>& h, int64_t i, int64_t j) {
    int64_t x = h[j] - h[i] * po[j - i] % mod;
    if (x < 0) x += mod;
    return x;
}

// The character's value in the hashes: its signed 8-bit value.
inline int64_t value(char c) { return int64_t(static_cast<signed char>(c)); }

template <Clearing clearing>
void build() {
    int64_t longest = 0;
    for (int64_t j = 0; j < n; j++) {
        res[j] = -1;
        used[j] = false;
        gr[j].clear();
        if (clearing == Clearing::by_word_count) D[j].clear();
        longest = std::max(longest, int64_t(arr[j].size()));
    }
    if (clearing == Clearing::by_word_length)
        for (int64_t L = 1; L <= longest; L++) D[L].clear();

    for (int64_t j = 0; j < n; j++) {
        const std::string& w = arr[j];
        const int64_t W = int64_t(w.size());
        std::vector<int64_t>& h = hs[j];
        h.assign(size_t(W + 1), 0);
        for (int64_t i = 0; i < W; i++) {
            h[i + 1] = h[i] * base % mod + value(w[i]);
            if (h[i + 1] > mod - 1) h[i + 1] -= mod;
        }
        for (int64_t L = W; L >= k; L--) D[L][part_hash(h, W - L, W)].push_back(j);
    }

    for (int64_t a = 0; a < n; a++) {
        const int64_t A = int64_t(arr[a].size());
        for (int64_t L = k; L <= A; L++) {
            const auto it = D[L].find(hs[a][L]);
            if (it == D[L].end()) continue;
            for (const int64_t b : it->second) {
                if (b == a) continue;
                const int64_t B = int64_t(arr[b].size());
                if (L < A && L < B && hs[a][L + 1] == part_hash(hs[b], B - L - 1, B)) continue;
                gr[b].emplace_back(a, L);
            }
        }
    }
}

// Dijkstra from word 0 with lazy deletion: the top of the heap is the least
// distance and, among equal ones, the larger word index.
inline void solve() {
    res[0] = 0;
    std::priority_queue<std::pair<int64_t, int64_t>> heap;
    heap.push({0, 0});
    while (!heap.empty()) {
        const int64_t v = heap.top().second;
        heap.pop();
        if (used[v]) continue;
        used[v] = true;
        for (const auto& [to, c] : gr[v]) {
            const int64_t d = res[v] + c;
            if (res[to] == -1 || res[to] > d) {
                res[to] = d;
                heap.push({-d, to});
            }
        }
    }
}

// One test: read, build, search, answer line.
template <Clearing clearing>
void handle_test() {
    chain_io::read_counts(n, k);
    if (n > capacity) input_guard::reject("a test holds more than 300300 words");
    k = chain_io::least_overlap(k);
    for (int64_t j = 0; j < n; j++) {
        chain_io::read_word(arr[j]);
        if (int64_t(arr[j].size()) >= capacity) input_guard::reject("a word is longer than 300299 letters");
    }
    build<clearing>();
    solve();
    chain_io::write_answers(res, n, int64_t(-1));
}

}  // namespace suffix_maps
