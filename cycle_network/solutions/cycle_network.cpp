// Single-cycle network, reference: the best cycle of every vertex set by a
// bitmask search over paths, then Kruskal's method on the rest of the graph
// with that cycle merged into one node. One path table and one union-find
// serve the whole test.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "cycle_search.h"

using cycle_net::INF;
using DSU = cycle_net::DSU<int32_t>;

cycle_net::AdjLists<int32_t> g;
std::vector<cycle_net::Edge<int32_t>> edges;

// A path table of 2^n rows of n entries, held in one block.
struct PathTable {
    int n;
    std::vector<int64_t> cells;

    explicit PathTable(int n_) : n(n_), cells((size_t(1) << n_) * size_t(n_)) {}
    void fill_inf() { std::fill(cells.begin(), cells.end(), INF); }
    int64_t* operator[](uint32_t S) { return cells.data() + size_t(S) * size_t(n); }
};

void solve() {
    const int32_t n = cycle_net::read_test(g, edges);
    const uint32_t sets = uint32_t(1) << n;

    std::vector<int64_t> best_cycle(sets, INF);
    PathTable best_path(n);
    for (const auto& e : edges) {
        best_path.fill_inf();
        cycle_net::search_pass(n, g, e.first.first, e.second, best_path, best_cycle, INF);
    }

    int64_t answer = INF;
    DSU dsu(n + 1);
    for (uint32_t S = 0; S < sets; S++) {
        if (best_cycle[S] == INF) continue;
        dsu.reset();
        answer = std::min(answer, cycle_net::network_cost(dsu, n, S, best_cycle[S], edges));
    }
    std::cout << answer << '\n';
}

int main() { return cycle_net::run<int32_t>(); }
