// Single-cycle network: reading a test, the bitmask search of the best cycle
// of every vertex set, and the union-find spanning-forest walk.
//
// Both bitmask programs share this code. They differ in the integer type of
// the tokens they read and of the vertex numbers and union-find entries they
// store (`Int`), in the type that carries path, cycle and network weights
// (`Sum`), and in where the working tables come from: the reference keeps one
// path table and one union-find per test, the heavy variant makes them
// afresh. Those allocation choices stay in each program's `solve`; the pass
// body and the forest walk here take the tables they are given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <utility>
#include <vector>
#include "input_guard.h"

void solve();

namespace cycle_net {

constexpr int64_t INF = 1000000000000000000LL;

// Number of adjacency lists, and so the largest vertex count.
constexpr int kMaxVertices = 16;

// Adjacency list entry: (to, w).
template <class Int>
using Arc = std::pair<Int, int64_t>;

// Edge list entry: ((u, v), w).
template <class Int>
using Edge = std::pair<std::pair<Int, Int>, int64_t>;

template <class Int>
using AdjLists = std::vector<Arc<Int>>[kMaxVertices];

// Union-find over n + 1 elements: 0..n-1 are the vertices, n is the cycle
// node. No rank or size: joining is the plain assignment done by the caller.
template <class Int>
struct DSU {
    std::vector<Int> parent;

    explicit DSU(Int count) : parent(static_cast<size_t>(count)) { reset(); }

    void reset() {
        for (size_t i = 0; i < parent.size(); i++) parent[i] = static_cast<Int>(i);
    }

    // Root of x's tree; every element on the way ends directly under it.
    Int get(Int x) {
        if (parent[x] == x) return x;
        return parent[x] = get(parent[x]);
    }
};

// Reads one test into `g` and `edges` (both directions of every edge, then
// sorted by weight alone) and returns n. Every token is read as an `Int`.
// The vertex count must be 0..16 and every endpoint 1..n; storage grows with
// the edges actually read, so a huge edge count on a short input is an error,
// not a huge allocation.
template <class Int>
Int read_test(AdjLists<Int>& g, std::vector<Edge<Int>>& edges) {
    Int n = 0, m = 0;
    if (!(std::cin >> n >> m)) input_guard::reject("missing or unreadable vertex or edge count");
    if (n < 0 || n > kMaxVertices) input_guard::reject("vertex count outside 0..16");
    for (Int i = 0; i < n; i++) g[i].clear();
    edges.clear();
    for (Int i = 0; i < m; i++) {
        Int u = 0, v = 0, w = 0;
        if (!(std::cin >> u >> v >> w)) input_guard::reject("fewer edges than announced or unreadable edge");
        if (u < 1 || u > n || v < 1 || v > n) input_guard::reject("edge endpoint outside 1..n");
        u--, v--;
        edges.push_back({{u, v}, int64_t(w)});
        edges.push_back({{v, u}, int64_t(w)});
        g[u].push_back({v, int64_t(w)});
        g[v].push_back({u, int64_t(w)});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge<Int>& a, const Edge<Int>& b) { return a.second < b.second; });
    return n;
}

// One pass of the bitmask search from start vertex s with weight floor w0.
// `none` marks unreached entries and must lie beyond every sum of the test's
// weights. `best_path` must already hold `none` everywhere; best_path[S][v]
// is then the least weight of a simple path s..v over exactly the vertices of
// S using only edges of weight >= w0. A path that returns to s over at least
// three vertices offers its weight minus w0 to best_cycle[S].
template <class Sum, class Int, class Table>
void search_pass(int n, const AdjLists<Int>& g, Int s, int64_t w0, Table& best_path,
                 std::vector<Sum>& best_cycle, Sum none) {
    const uint32_t sets = uint32_t(1) << n;
    best_path[uint32_t(1) << s][s] = 0;
    for (uint32_t S = 0; S < sets; S++) {
        const bool closes = __builtin_popcount(S) > 2;  // at least three vertices
        for (int v = 0; v < n; v++) {
            const Sum p = best_path[S][v];
            if (p == none) continue;
            for (const Arc<Int>& a : g[v]) {
                const int64_t w = a.second;
                if (w < w0) continue;
                const Int to = a.first;
                if (to == s) {
                    if (closes) best_cycle[S] = std::min(best_cycle[S], p + w - w0);
                } else if (!((S >> to) & 1)) {
                    const uint32_t T = S | (uint32_t(1) << to);
                    best_path[T][to] = std::min(best_path[T][to], p + w);
                }
            }
        }
    }
}

// Cost of the network around the cycle on vertex set S: `cycle_value` plus
// Kruskal's walk over the whole sorted edge list after every vertex of S is
// hung under the cycle node n. `dsu` must hold n + 1 elements, each its own
// parent.
template <class Sum, class Int>
Sum network_cost(DSU<Int>& dsu, int n, uint32_t S, Sum cycle_value,
                 const std::vector<Edge<Int>>& edges) {
    const Int cycle_node = static_cast<Int>(n);
    for (int j = 0; j < n; j++) {
        if (!((S >> j) & 1)) continue;
        const Int root = dsu.get(cycle_node);
        dsu.parent[dsu.get(static_cast<Int>(j))] = root;
    }
    Sum total = cycle_value;
    for (const Edge<Int>& e : edges) {
        const Int a = dsu.get(e.first.first), b = dsu.get(e.first.second);
        if (a != b) {
            dsu.parent[a] = b;
            total += e.second;
        }
    }
    return total;
}

// The `main` of both programs: both ties cleared, synchronisation with C
// stdio off, fixed-point output with 16 decimals (only integers are ever
// printed), then the test count, read as a `Count` that holds 1 unless a
// value is read, and one `solve` per test.
template <class Count>
int run() {
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    std::ios::sync_with_stdio(false);
    std::cout << std::fixed << std::setprecision(16);
    Count t = 1;
    std::cin >> t;
    for (Count i = 0; i < t; i++) solve();
    return 0;
}

}  // namespace cycle_net
