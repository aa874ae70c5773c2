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
//   using Map;                                 // key -> group node (find, insert)
//   using Edge;                                // (target node, weight) pair type
//   static constexpr bool find_before_insert;
//       registration looks a key up before the search that inserts or
//       fetches it, instead of one insert-or-find
//   static typename Map::key_type key(const int64_t* h, int64_t length);
//       the map key of a string with reduced hashes h and the given length
//   static int64_t compared(const int64_t* h);
//       the value of a candidate (reduced hashes h) that is compared with the
//       exclusion value
//   static int64_t exclusion(const int64_t* h, const std::string& a, size_t f);
//       the exclusion value of the suffix a[f..] with reduced hashes h
// SingleHash and LengthKeyed below are the shared policies of the single-key
// relatives.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "chain_io.h"
#include "input_guard.h"

namespace prefix_groups {

// Adjacency lists of (target node, weight) pairs of the program's edge type;
// emptied at the start of every test.
template <class Edge>
std::vector<std::vector<Edge>> gr;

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
    using Edge = typename K::Edge;
    using Node = typename Edge::first_type;
    auto& graph = gr<Edge>;

    for (auto& list : graph) std::vector<Edge>().swap(list);
    graph.clear();

    int64_t n = 0, k = 0;
    chain_io::read_counts(n, k);
    std::vector<std::string> words;
    // Node numbers and weights stay below the words plus their letters and
    // end markers; both checks come before a sum that could overflow.
    const int64_t most_nodes = int64_t(std::numeric_limits<Node>::max());
    if (n > most_nodes) input_guard::reject("a test holds too many words for the node numbers");
    int64_t nodes = n;
    for (int64_t i = 0; i < n; i++) {
        std::string w;
        chain_io::read_word(w);
        if (int64_t(w.size()) + 1 > most_nodes - nodes)
            input_guard::reject("a test holds too many letters for the node numbers");
        nodes += int64_t(w.size()) + 1;
        words.push_back(std::move(w));
    }
    graph.resize(n);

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
                const Node fresh = Node(graph.size());
                if constexpr (K::find_before_insert) {
                    if (groups.find(key) == groups.end()) graph.emplace_back();
                    graph[groups.insert({key, fresh}).first->second].emplace_back(Node(i), Node(L - 1));
                } else {
                    const auto [it, added] = groups.insert({key, fresh});
                    if (added) graph.emplace_back();
                    graph[it->second].emplace_back(Node(i), Node(L - 1));
                }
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
                if (it != groups.end()) graph[i].emplace_back(it->second, Node(0));
            }
        }
    }

    // Dijkstra from the source word.
    std::vector<int64_t> dist(graph.size(), unreached);
    std::set<std::pair<int64_t, int64_t>> queue;
    dist[0] = 0;
    queue.insert({0, 0});
    while (!queue.empty()) {
        const int64_t u = queue.begin()->second;
        queue.erase(queue.begin());
        for (const auto& [v, w] : graph[u]) {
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

// The single-key relatives: one hash, base 29 modulo 998244353, whose
// reduced value a candidate is compared with. The exclusion value of the
// suffix a[f..] is 29 times its hash plus the value of the letter before it,
// left unreduced; for the whole word (f = 0), the suffix's hash. Every
// registration looks its key up before the search that inserts or fetches it.
struct SingleHash {
    static constexpr int hashes = 1;
    static constexpr int64_t mod = 998244353;
    static constexpr int64_t base[hashes] = {29};
    using Edge = std::pair<int64_t, int64_t>;
    static constexpr bool find_before_insert = true;

    static int64_t compared(const int64_t* h) { return h[0]; }
    static int64_t exclusion(const int64_t* h, const std::string& a, size_t f) {
        return f == 0 ? h[0] : unreduced(h, a[f - 1]);
    }
    static int64_t unreduced(const int64_t* h, char letter) { return base[0] * h[0] + value(letter); }
};

// Keys of the ordered-map relatives: the pair (string length, hash) in a map
// ordered by length, then hash.
struct LengthKeyed : SingleHash {
    using Map = std::map<std::pair<int64_t, int64_t>, int64_t>;
    static std::pair<int64_t, int64_t> key(const int64_t* h, int64_t length) { return {length, h[0]}; }
};

}  // namespace prefix_groups
