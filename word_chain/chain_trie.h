// Word chain over a trie of the words with a segment-tree Dijkstra: the
// shared code of the chain-trie programs.
//
// Every word gets one position in the block of every trie node on its path;
// a node's block holds exactly the words that begin with the node's string,
// in lexicographic order (equal words in input order). A step from a settled
// word w over overlap m is a range update on the block of the node whose
// string is the last m letters of w; that node is found through its node
// key, a pair of polynomial hashes. Inside a run of one letter the lengthening
// exclusion cuts the share of the run's letter out of that block. A segment
// tree over the positions lowers ranges to a value and names the live
// position of least value, which drives Dijkstra.
//
// Include from exactly one source per program. The program defines one
// global Solver<Config>, its solve() calling the solver's solve(), and a main
// that returns run(solver). Config holds:
//   static constexpr int64_t base, mod1, mod2;   // node key hashes
//   using Map;   // NodeKey -> int32_t with clear(), operator[], find(), end()
//   static constexpr bool min_overlap;           // suffixes shorter than k are skipped
//   static constexpr bool run_split;             // the lengthening exclusion
// ConfigA is chain-trie-a's; the other members change parts of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "chain_io.h"
#include "input_guard.h"
#include "skeleton.h"

namespace chain_trie {

constexpr int32_t word_capacity = 300010;
constexpr int32_t position_capacity = 2 * word_capacity;
constexpr int32_t tree_capacity = 1 << 21;
constexpr int64_t INF = 1000000000000000LL;  // 10^15

using NodeKey = std::pair<int64_t, int64_t>;
using OrderedMap = std::map<NodeKey, int32_t>;

struct ConfigA {
    static constexpr int64_t base = 73;
    static constexpr int64_t mod1 = 1000000021;
    static constexpr int64_t mod2 = 1000000033;
    using Map = OrderedMap;
    static constexpr bool min_overlap = true;
    static constexpr bool run_split = true;
};

// The moduli of chain-trie-c, chain-trie-anylength and chain-trie-allruns.
struct ConfigC : ConfigA {
    static constexpr int64_t mod1 = 1000000007;
    static constexpr int64_t mod2 = 1000000009;
};

// Letter value (a = 1, ..., z = 26) in the hashes.
inline int64_t value(char c) { return int64_t(c) - 96; }

struct b_node {
    bool one_letter = true;  // the node's string is one letter repeated
    int32_t next[26];        // child by letter, -1 = none
    int32_t l = -1;          // first position of the block
    int32_t r = -1;          // last position of the block
    int32_t cnt = 0;         // words that end here
    std::vector<int32_t> ids;
    b_node() { std::fill(next, next + 26, -1); }
};

// A segment-tree entry: the least value below the node and its position.
// A pair is live while its position is not INF.
struct TreePair {
    int64_t value;
    int64_t pos;
};

template <class Config>
struct Solver {
    static constexpr int64_t base = Config::base;
    static constexpr int64_t mod1 = Config::mod1;
    static constexpr int64_t mod2 = Config::mod2;

    // The fixed arrays carry no initialisers: the single global Solver lives
    // in zero-filled static storage, and every entry is written before it is
    // read.
    std::string s[word_capacity];
    int64_t dist[word_capacity];
    bool used[word_capacity];
    int64_t Ps1[word_capacity];
    int64_t Ps2[word_capacity];
    std::vector<b_node> b;
    int32_t szb = 0;
    typename Config::Map mp;
    int32_t start_do = 0;
    int32_t ido_to_ib[position_capacity];
    int32_t R = 1;
    TreePair tr[tree_capacity];
    int64_t ph[tree_capacity];  // pending minimum, -1 = none

    int32_t n = 0;
    int32_t k = 0;

    void fill_powers() {
        Ps1[0] = Ps2[0] = 1;
        for (int32_t i = 1; i < word_capacity; i++) {
            Ps1[i] = Ps1[i - 1] * base % mod1;
            Ps2[i] = Ps2[i - 1] * base % mod2;
        }
    }

    void b_add(int32_t id, const std::string& word, int32_t v, int32_t pos, char prev) {
        while (pos != int32_t(word.size())) {
            const char c = word[pos];
            const int slot = c - 'a';
            if (b[v].next[slot] == -1) {
                const bool one_letter = b[v].one_letter && (prev == 0 || c == prev);
                b.emplace_back().one_letter = one_letter;
                b[v].next[slot] = szb;
                szb++;
            }
            v = b[v].next[slot];
            pos++;
            prev = c;
        }
        b[v].ids.push_back(id);
        b[v].cnt++;
    }

    // Numbers v's subtree: blocks in post-order, children in letter order.
    // It recurses once per trie level; the work of each node is kept out of
    // line so that a level takes a small stack frame.
    void b_get_sorted(int32_t v, NodeKey key) {
        enter_key(key, v);
        for (int32_t i = 0; i < 26; i++) {
            const int32_t d = b[v].next[i];
            if (d == -1) continue;
            b_get_sorted(d, NodeKey((key.first * base + i + 1) % mod1,
                                    (key.second * base + i + 1) % mod2));
            append_ids(v, d);
        }
        number_block(v);
    }

    __attribute__((noinline)) void enter_key(NodeKey key, int32_t v) { mp[key] = v; }

    __attribute__((noinline)) void append_ids(int32_t v, int32_t d) {
        b[v].ids.insert(b[v].ids.end(), b[d].ids.begin(), b[d].ids.end());
    }

    __attribute__((noinline)) void number_block(int32_t v) {
        b[v].l = start_do;
        start_do += int32_t(b[v].ids.size());
        b[v].r = start_do - 1;
        for (int32_t p = b[v].l; p <= b[v].r; p++) ido_to_ib[p] = v;
    }

    void build() {
        for (int32_t p = 0; p < R; p++) tr[R + p] = {INF, p};
        for (int32_t v = R - 1; v >= 1; v--) tr[v] = tr[2 * v];
        std::fill(ph, ph + 2 * R, -1);
    }

    void push(int32_t v) {
        if (ph[v] == -1) return;
        const int64_t x = ph[v];
        if (tr[v].pos != INF) tr[v].value = std::min(tr[v].value, x);
        if (v < R) {
            for (int32_t u : {2 * v, 2 * v + 1}) ph[u] = ph[u] == -1 ? x : std::min(ph[u], x);
        }
        ph[v] = -1;
    }

    void count(int32_t v) {
        if (v >= R) return;
        const TreePair& A = tr[2 * v];
        const TreePair& C = tr[2 * v + 1];
        if (A.pos == INF)
            tr[v] = C.pos == INF ? TreePair{INF, INF} : C;
        else if (C.pos == INF)
            tr[v] = A;
        else
            tr[v] = C.value < A.value ? C : A;
    }

    void set_ind(int32_t p, int64_t x, int32_t v, int32_t a, int32_t e) {
        push(v);
        if (p < a || p > e) return;
        if (a == e) {
            tr[v].value = x;
            if (x == INF) tr[v].pos = INF;
            return;
        }
        const int32_t h = (a + e) / 2;
        set_ind(p, x, 2 * v, a, h);
        set_ind(p, x, 2 * v + 1, h + 1, e);
        count(v);
    }

    void modify(int32_t l, int32_t r, int64_t x, int32_t v, int32_t a, int32_t e) {
        push(v);
        if (r < a || e < l) return;
        if (l <= a && e <= r) {
            ph[v] = x;
            push(v);
            return;
        }
        const int32_t h = (a + e) / 2;
        modify(l, r, x, 2 * v, a, h);
        modify(l, r, x, 2 * v + 1, h + 1, e);
        count(v);
    }

    // Reads the words, checking the fixed capacities and the letters;
    // returns the number of letters.
    int64_t read_words() {
        int64_t positions = 0;
        for (int32_t i = 0; i < n; i++) {
            chain_io::read_word(s[i]);
            if (s[i].size() > size_t(word_capacity)) input_guard::reject("a word is longer than 300010 letters");
            for (char c : s[i])
                if (c < 'a' || c > 'z') input_guard::reject("a word holds a character other than a to z");
            positions += int64_t(s[i].size()) + 1;
            if (positions > position_capacity) input_guard::reject("a test holds more than 600020 letters and words");
        }
        return positions - n;
    }

    // Offers cost to the words of node x's block that w reaches over the
    // suffix starting at j.
    void relax_node(int32_t x, const std::string& w, int32_t j, int64_t cost) {
        const b_node& node = b[x];
        if (Config::run_split && node.one_letter && j > 0 && w[j - 1] == w[j]) {
            const int32_t c = w[j] - 'a';
            int32_t before = 0, after = 0;
            for (int32_t i = 0; i < 26; i++) {
                const int32_t d = node.next[i];
                if (d == -1) continue;
                if (i < c) before += int32_t(b[d].ids.size());
                if (i > c) after += int32_t(b[d].ids.size());
            }
            const int32_t f = node.l + node.cnt + before - 1;
            const int32_t g = node.r - after + 1;
            if (f >= node.l) modify(node.l, f, cost, 1, 0, R - 1);
            if (g <= node.r) modify(g, node.r, cost, 1, 0, R - 1);
        } else {
            modify(node.l, node.r, cost, 1, 0, R - 1);
        }
    }

    void relax(int32_t wi) {
        const std::string& w = s[wi];
        const int32_t L = int32_t(w.size());
        int64_t h1 = 0, h2 = 0;
        for (int32_t j = L - 1; j >= 0; j--) {
            const int32_t m = L - j;
            h1 = (h1 + Ps1[m - 1] * value(w[j])) % mod1;
            h2 = (h2 + Ps2[m - 1] * value(w[j])) % mod2;
            if (Config::min_overlap && uint64_t(m) < uint64_t(int64_t(k))) continue;
            auto it = mp.find(NodeKey(h1, h2));
            if (it == mp.end()) continue;
            relax_node(it->second, w, j, dist[wi] + m);
        }
    }

    void solve() {
        chain_io::read_counts(n, k);
        if (n > word_capacity) input_guard::reject("more than 300010 words in a test");
        for (int32_t i = 0; i < n; i++) {
            used[i] = false;
            dist[i] = INF;
        }
        dist[0] = 0;
        mp.clear();
        for (int32_t i = 0; i < n; i++) s[i].clear();
        b.clear();
        b.emplace_back();
        szb = 1;
        start_do = 0;

        // The trie has at most one node per letter besides the root.
        b.reserve(size_t(read_words()) + 1);
        for (int32_t i = 0; i < n; i++) b_add(i, s[i], 0, 0, 0);
        b_get_sorted(0, NodeKey(0, 0));

        R = 1;
        while (R <= start_do) R *= 2;
        build();
        for (int32_t p = 0; p < start_do; p++) {
            const b_node& x = b[ido_to_ib[p]];
            if (x.ids[p - x.l] == 0) set_ind(p, 0, 1, 0, R - 1);
        }

        while (tr[1].value != INF && tr[1].pos != INF) {
            const int64_t d = tr[1].value;
            const int32_t p = int32_t(tr[1].pos);
            const b_node& x = b[ido_to_ib[p]];
            const int32_t w = x.ids[p - x.l];
            dist[w] = std::min(dist[w], d);
            set_ind(p, INF, 1, 0, R - 1);
            if (used[w]) continue;
            used[w] = true;
            relax(w);
        }

        chain_io::write_answers(dist, n, INF);
    }
};

// main: the skeleton's frame; filling the power tables is the timed
// preparation.
template <class Config>
int run(Solver<Config>& solver) {
    return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline,
                         [&solver] { solver.fill_powers(); });
}

}  // namespace chain_trie
