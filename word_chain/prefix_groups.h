// Word chain over prefix group nodes: the shared code of the key-hashed
// programs (chain-twokey and its single-key relatives).
//
// Every test becomes a graph. Nodes 0..n-1 are the words (node 0 is the
// source word); the nodes after them are prefix groups, one per distinct key
// of a prefix of length >= k of a word followed by the end marker '{'.
//   group of P (length L) -> word b, weight L - 1, for every word b that P prefixes;
//   word a -> group, weight 0, for every suffix S of a with |S| >= k and every
//   character x (a..z, then the end marker) whose group S+x exists and whose
//   candidate is not excluded.
// A path word a -> group -> word b of cost m is a step over overlap m; the
// exclusion test drops the candidate S+x that equals the last m + 1 letters
// of a, that is the overlaps that one more letter of the same run lengthens.
// Dijkstra from node 0 then gives the answers.
//
// Include from exactly one source per program. The program supplies a key
// policy K with:
//   static constexpr int hashes;               // polynomial hashes per string
//   static constexpr int64_t mod;              // their common modulus
//   static constexpr int64_t base[hashes];     // one base per hash
//   using Map;                                 // key -> group node (find, try_emplace)
//   static typename Map::key_type key(const int64_t* h, int64_t length);
//       the map key of a string with reduced hashes h and the given length
//   static int64_t compared(const int64_t* h);
//       the value of a candidate (reduced hashes h) that is compared with the
//       exclusion value
//   static int64_t exclusion(const int64_t* h, const std::string& a, size_t f);
//       the exclusion value of the suffix a[f..] with reduced hashes h
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "input_guard.h"

namespace prefix_groups {

// Adjacency lists of (target node, weight); emptied at the start of every test.
std::vector<std::vector<std::pair<int64_t, int64_t>>> gr;

// Seeded from the monotonic clock; nothing draws from it.
std::mt19937 rd(static_cast<uint32_t>(
    std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count()));

constexpr char end_marker = '{';
constexpr int64_t unreached = 10000000000000000LL;  // 10^16

// Letter value: the character code, taken as a signed 8-bit value, minus 96
// (a = 1, ..., z = 26, the end marker 27).
inline int64_t value(char c) { return int64_t(static_cast<signed char>(c)) - 96; }

template <class K>
void solve() {
    constexpr int H = K::hashes;
    constexpr int64_t mod = K::mod;

    for (auto& list : gr) std::vector<std::pair<int64_t, int64_t>>().swap(list);
    gr.clear();

    int64_t n = 0, k = 0;
    if (!(std::cin >> n >> k)) input_guard::reject("cannot read n and k");
    if (n < 1) input_guard::reject("a test needs at least one word");
    std::vector<std::string> words;
    for (int64_t i = 0; i < n; i++) {
        std::string w;
        if (!(std::cin >> w)) input_guard::reject("fewer words than announced");
        words.push_back(std::move(w));
    }
    gr.resize(n);

    typename K::Map groups;

    // Registration of every prefix of length >= k of word + end marker.
    for (int64_t i = 0; i < n; i++) {
        std::string& b = words[i];
        b.push_back(end_marker);
        int64_t h[H], pw[H];
        for (int j = 0; j < H; j++) h[j] = 0, pw[j] = 1;
        for (int64_t L = 1; L <= int64_t(b.size()); L++) {
            const int64_t c = value(b[L - 1]);
            for (int j = 0; j < H; j++) {
                h[j] = (h[j] + c * pw[j]) % mod;
                pw[j] = pw[j] * K::base[j] % mod;
            }
            if (L >= k) {
                const auto key = K::key(h, L);
                if (groups.find(key) == groups.end()) gr.emplace_back();
                const int64_t group = groups.try_emplace(key, int64_t(gr.size()) - 1).first->second;
                gr[group].emplace_back(i, L - 1);
            }
        }
        b.pop_back();
    }

    // Candidate edges from every suffix of length >= k.
    for (int64_t i = 0; i < n; i++) {
        const std::string& a = words[i];
        int64_t h[H], pw[H], cand[H];
        for (int j = 0; j < H; j++) h[j] = 0, pw[j] = 1;
        for (int64_t f = int64_t(a.size()) - 1; f >= 0; f--) {
            const int64_t m = int64_t(a.size()) - f;
            for (int j = 0; j < H; j++) {
                h[j] = (h[j] * K::base[j] + value(a[f])) % mod;
                pw[j] = pw[j] * K::base[j] % mod;
            }
            if (uint64_t(m) < uint64_t(k)) continue;
            const int64_t excluded = K::exclusion(h, a, size_t(f));
            for (int64_t x = 1; x <= 27; x++) {
                for (int j = 0; j < H; j++) cand[j] = (h[j] + x * pw[j]) % mod;
                if (K::compared(cand) == excluded) continue;
                auto it = groups.find(K::key(cand, m + 1));
                if (it != groups.end()) gr[i].emplace_back(it->second, 0);
            }
        }
    }

    // Dijkstra from the source word.
    std::vector<int64_t> dist(gr.size(), unreached);
    std::set<std::pair<int64_t, int64_t>> queue;
    dist[0] = 0;
    queue.insert({0, 0});
    while (!queue.empty()) {
        const int64_t u = queue.begin()->second;
        queue.erase(queue.begin());
        for (const auto& [v, w] : gr[u]) {
            if (dist[u] + w < dist[v]) {
                queue.erase({dist[v], v});
                dist[v] = dist[u] + w;
                queue.insert({dist[v], v});
            }
        }
    }

    for (int64_t i = 1; i < n; i++) {
        if (double(dist[i]) == 1e16)
            std::cout << -1;
        else
            std::cout << dist[i];
        std::cout << ' ';
    }
    std::cout << '\n';
}

// main: streams unsynchronised, cin untied; the count (1 unless read) of
// tests, each handled by one call of the program's solve.
inline int run(void (*solve_one)()) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t t = 1;
    std::cin >> t;
    while (t-- > 0) solve_one();
    return 0;
}

}  // namespace prefix_groups
