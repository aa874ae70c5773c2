// chain-rangetree: the word chain over sorted words and a range-cover tree.
//
// For every word and every suffix of it of length >= k, two bisections over
// the sorted words, comparing letter by letter, find the block of words that
// begin with the suffix. The word gets a step of the suffix's length to that
// block minus the block of the suffix one letter longer (the words that the
// lengthening exclusion removes), through a segment tree over sorted
// positions whose inner nodes pass a distance on to both children at no
// cost. A Dijkstra search over an ordered multiset gives the answers.
//
// Tests share the tree size `siz`, which grows to fit a test and never
// shrinks. The bisections cost about L^2 log n letter comparisons for a word
// of L letters.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chain_io.h"
#include "sorted_words.h"
#include "test_loop.h"

using sorted_words::Entry;

constexpr int32_t INF = 1000000000;

// The words, sorted; a pair's place is the word's sorted position.
std::vector<Entry> s;
// Adjacency lists of the tree nodes: (target node, cost). Node 0 is the root,
// the children of v are 2v+1 and 2v+2, the leaf of sorted position p is
// siz-1+p.
std::vector<std::vector<std::pair<int32_t, int32_t>>> g;
int32_t siz = 1;
// Block of the suffix one letter longer than the current one; (-1, -1): none.
int32_t last_l = -1, last_r = -1;

int32_t word_count() { return int32_t(s.size()); }

// The suffix of word i (sorted position) that starts at letter j.
std::string_view suffix(int32_t i, int32_t j) { return std::string_view(s[i].first).substr(size_t(j)); }

// Common prefix of word a and the suffix of word b from letter j.
int32_t lcp(int32_t a, int32_t b, int32_t j) { return int32_t(sorted_words::lcp(s[a].first, suffix(b, j))); }

void init(int32_t n) {
    if (n > siz)
        while (siz < n) siz *= 2;
    g.clear();
    g.resize(2 * size_t(siz));
    for (int32_t v = 0; v <= siz - 2; v++) {
        g[v].emplace_back(2 * v + 1, 0);
        g[v].emplace_back(2 * v + 2, 0);
    }
}

// Steps of the given cost from the leaf of sorted position `from` to the
// canonical cover of [l, r) below `node`, which covers [tl, tr).
void add_edges(int32_t from, int32_t cost, int32_t l, int32_t r, int32_t node, int32_t tl, int32_t tr) {
    if (l <= tl && tr <= r) {
        g[siz - 1 + from].emplace_back(node, cost);
        return;
    }
    if (r <= tl || tr <= l) return;
    const int32_t mid = (tl + tr) / 2;
    add_edges(from, cost, l, r, 2 * node + 1, tl, mid);
    add_edges(from, cost, l, r, 2 * node + 2, mid, tr);
}

// The same for the closed range [l, r] from the root.
void add_edges(int32_t from, int32_t cost, int32_t l, int32_t r) {
    if (r < l) return;
    add_edges(from, cost, l, r + 1, 0, 0, siz);
}

// First sorted position whose word begins with the suffix of word i from
// letter j or sorts after it; n when there is none.
int32_t lower_bound(int32_t i, int32_t j) {
    const std::string_view p = suffix(i, j);
    int32_t lo = -1, hi = word_count();
    while (true) {
        const int32_t mid = (lo + hi) / 2;
        if (sorted_words::at_or_after(s[mid].first, p, size_t(lcp(mid, i, j)))) {
            if (mid - lo <= 1) return mid;
            hi = mid;
        } else {
            if (hi - mid < 2) return hi;
            lo = mid;
        }
    }
}

// Last sorted position whose word begins with the suffix of word i from
// letter j or sorts before it; -1 when there is none.
int32_t upper_bound(int32_t i, int32_t j) {
    const std::string_view p = suffix(i, j);
    int32_t lo = -1, hi = word_count();
    while (true) {
        const int32_t mid = (lo + hi) / 2;
        if (sorted_words::after(s[mid].first, p, size_t(lcp(mid, i, j)))) {
            if (mid - lo < 2) return lo;
            hi = mid;
        } else {
            lo = mid;
            if (hi - mid <= 1) return lo;
        }
    }
}

// Steps of the suffix of word i from letter j to its block, minus the block
// of the suffix one letter longer.
void add_seg(int32_t i, int32_t j) {
    const int32_t n = word_count();
    const int32_t m = int32_t(s[i].first.size()) - j;
    const int32_t lo = lower_bound(i, j);
    const int32_t hi = upper_bound(i, j);
    if (lo == -1 || lo == n || hi == -1 || hi == n || lcp(lo, i, j) != m || lo > hi || lcp(hi, i, j) != m) {
        last_l = last_r = -1;
        return;
    }
    if ((last_l == -1 && last_r == -1) || last_l > hi || last_r < lo) {
        add_edges(i, m, lo, hi + 1, 0, 0, siz);
    } else {
        if (last_l > lo) add_edges(i, m, lo, last_l - 1);
        if (last_r < hi) add_edges(i, m, last_r + 1, hi);
    }
    last_l = lo;
    last_r = hi;
}

void solve() {
    int32_t n = 0, k = 0;
    // A test without words is answered with an empty line.
    chain_io::read_counts(n, k, 0);
    s.clear();
    for (int32_t i = 0; i < n; i++) {
        Entry e("", i);
        chain_io::read_word(e.first);
        s.push_back(std::move(e));
    }
    sorted_words::sort(s.data(), s.data() + n);
    init(n);

    // Suffixes from the whole word down to length max(k, 1).
    const int64_t least = chain_io::least_overlap(int64_t(k));
    for (int32_t i = 0; i < n; i++) {
        last_l = last_r = -1;
        const int64_t L = int64_t(s[i].first.size());
        for (int64_t j = 0; j <= L - least; j++) add_seg(i, int32_t(j));
    }

    // The source word's sorted position; 0 when the test has no words.
    int32_t p0 = 0;
    while (p0 < n && s[p0].second != 0) p0++;

    std::vector<int32_t> dist(2 * size_t(siz), INF);
    std::multiset<std::pair<int32_t, int32_t>> queue;
    dist[siz - 1 + p0] = 0;
    queue.insert({0, siz - 1 + p0});
    while (!queue.empty()) {
        const int32_t v = queue.begin()->second;
        queue.erase(queue.begin());
        for (const auto& [to, w] : g[v]) {
            const int32_t d = dist[v] + w;
            if (d < dist[to]) {
                queue.erase({dist[to], to});
                dist[to] = d;
                queue.insert({d, to});
            }
        }
    }

    std::vector<int32_t> answer(n);
    for (int32_t p = 0; p < n; p++) answer[s[p].second] = dist[siz - 1 + p];
    chain_io::write_answers(answer.data(), n, INF);
}

int main() { return test_loop::run_untied<int32_t>(1); }
