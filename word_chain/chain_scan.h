// Word chain over sorted words with one explicit step per matching word: the
// shared code of chain-scan and chain-scan-short.
//
// For every word and every suffix P of it of length >= k (up to a longest
// overlap that the program sets), two bisections over the sorted words find
// the block of words that begin with P, and every word of the block but the
// word itself gets its own step of cost |P|, unless the lengthening
// exclusion holds: P is one letter repeated, the letter before P is that
// letter too, and so is the block word's letter after the overlap. The search
// then always expands the largest tentative distance first and puts a word
// back into the queue whenever its distance drops (label correcting).
//
// Include from exactly one source per program, after skeleton.h: the
// globals below are part of the skeleton's start-up. The program's `solve`
// calls chain_scan::solve with its longest overlap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chain_io.h"
#include "input_guard.h"
#include "sorted_words.h"

namespace chain_scan {

constexpr int32_t capacity = 300010;
constexpr int32_t INF = 1000000000;
// Longest overlap of a program that considers them all.
constexpr int32_t any_overlap = std::numeric_limits<int32_t>::max();

// Entries 0..n-1: the current test's words, sorted.
sorted_words::Entry s[capacity];
// Steps by input index: (target input index, cost).
std::vector<std::pair<int32_t, int32_t>> g[capacity];
int32_t dist[capacity];

// Bisection over the sorted words lo+1..hi-1 for a test that holds from some
// position on: the first position where it holds (hi when it holds nowhere).
template <class Test>
int32_t bisect(int32_t lo, int32_t hi, const Test& holds) {
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (holds(s[mid].first))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// Adds the steps of the word at sorted position i over overlaps of at most
// `longest` letters.
inline void add_steps(int32_t n, int32_t k, int32_t i, int32_t longest) {
    const std::string& w = s[i].first;
    const int64_t L = int64_t(w.size());
    const int32_t a = s[i].second;
    if (L < k) return;
    const char last = w[L - 1];
    // P (the suffix from pos) is one letter repeated.
    bool run = true;
    for (int64_t q = L - k + 1; q <= L - 1; q++) run = run && w[q] == last;
    const int64_t lowest = std::max<int64_t>(0, L - longest);
    for (int64_t pos = L - k; pos >= lowest; pos--) {
        run = run && w[pos] == last;
        const std::string_view p = std::string_view(w).substr(size_t(pos));
        const int32_t m = int32_t(p.size());

        // Lower bound: the first word that begins with P or sorts after it.
        const int32_t lb = bisect(-1, n, [&](const std::string& x) {
            return sorted_words::at_or_after(x, p, sorted_words::lcp(x, p));
        });
        if (lb == n || !sorted_words::begins_with(s[lb].first, p)) continue;
        // Upper bound: the last word that begins with P.
        const int32_t ub = bisect(lb - 1, n, [&](const std::string& x) {
            return sorted_words::after(x, p, sorted_words::lcp(x, p));
        }) - 1;

        // P and the letter before it are one run; the exclusion then holds
        // for the block words whose letter after the overlap continues it.
        const bool run_before = run && pos > 0 && w[pos - 1] == w[pos];
        for (int32_t q = lb; q <= ub; q++) {
            const int32_t b = s[q].second;
            if (b == a) continue;
            const std::string& x = s[q].first;
            if (run_before && int32_t(x.size()) > m && x[m] == w[pos]) continue;
            g[a].emplace_back(b, m);
        }
    }
}

inline void solve(int32_t longest) {
    int32_t n = 0, k = 0;
    chain_io::read_counts(n, k);
    if (n > capacity) input_guard::reject("a test holds more than 300010 words");
    for (int32_t i = 0; i < n; i++) {
        s[i] = sorted_words::Entry("", 0);
        g[i].clear();
        dist[i] = INF;
    }
    dist[0] = 0;
    for (int32_t i = 0; i < n; i++) {
        chain_io::read_word(s[i].first);
        s[i].second = i;
    }
    sorted_words::sort(s, s + n);

    const int32_t least = chain_io::least_overlap(k);
    for (int32_t i = 0; i < n; i++) add_steps(n, least, i, longest);

    // Largest tentative distance first; among equal ones the smallest index.
    std::set<std::pair<int32_t, int32_t>> queue;
    queue.insert({0, 0});
    while (!queue.empty()) {
        const int32_t v = queue.begin()->second;
        queue.erase(queue.begin());
        for (const auto& [to, c] : g[v]) {
            const int32_t d = dist[v] + c;
            if (d < dist[to]) {
                queue.erase({-dist[to], to});
                dist[to] = d;
                queue.insert({-d, to});
            }
        }
    }

    chain_io::write_answers(dist, n, INF);
}

}  // namespace chain_scan
