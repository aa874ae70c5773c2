// Single-cycle network by brute force over edge subsets: every set of exactly
// n of the m edges that connects all n vertices holds exactly one cycle, and
// its value is its total weight minus the cheapest edge of that cycle. The
// least value lives in `ans`, which starts at 1000000000000000256 and is never
// reset, so each test prints the least value of its own and all earlier
// tests. Every subset of value 12 is written out before the answer line.
//
// A cycle here may be a self-loop or a pair of parallel edges. The search
// finds a self-loop wherever it sits, vertex 0 included, and takes a second
// edge to a vertex's own child as the cycle of the two parallel edges.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "check.h"
#include "input_guard.h"
#include "test_loop.h"

struct Edge {
    int32_t u, v, w;  // u and v 0-based
};

struct dsu {
    int32_t node_count;
    std::vector<int32_t> parent;
    std::vector<int32_t> size;

    explicit dsu(int32_t n) : node_count(n), parent(size_t(n)), size(size_t(n), 1) {
        for (int32_t i = 0; i < n; i++) parent[i] = i;
    }

    int32_t get(int32_t x) {
        if (parent[x] == x) return x;
        return parent[x] = get(parent[x]);
    }

    // By size: the smaller tree goes under the other root; on equal sizes a's
    // root goes under b's.
    void join(int32_t a, int32_t b) {
        const int32_t ra = get(a), rb = get(b);
        if (size[rb] < size[ra]) {
            parent[rb] = ra;
            size[ra] += size[rb];
        } else if (ra != rb) {
            parent[ra] = rb;
            size[rb] += size[ra];
        }
    }
};

// The enumeration and the cycle search each recurse once per vertex on the
// main thread's 256 MiB stack; a million levels of each fit with room to spare.
constexpr int32_t kMaxVertices = 1000000;

int64_t ans = 1000000000000000256LL;

// Evaluates one subset of exactly n edges: writes it out when its value is
// 12 and lowers `ans` to its value. A subset that does not connect every
// vertex to vertex 0 has no value.
void solve(int32_t n, const std::vector<Edge>& subset) {
    std::vector<std::vector<std::pair<int32_t, int32_t>>> adj(static_cast<size_t>(n));
    std::vector<int32_t> visited(size_t(n), 0);
    dsu d(n);
    int64_t sum = 0;
    for (const Edge& e : subset) {
        sum += e.w;
        d.join(e.u, e.v);
        adj[e.u].push_back({e.v, e.w});
        adj[e.v].push_back({e.u, e.w});
    }
    if (d.size[d.get(0)] != n) return;

    std::vector<std::pair<int32_t, int32_t>> via(size_t(n), {0, 0});  // (parent vertex, edge weight)
    std::vector<int32_t> cycle;
    auto dfs = [&](auto& self, int32_t v) -> bool {
        visited[v] = 1;
        for (const auto& [to, w] : adj[v]) {
            if (!visited[to]) {
                via[to] = {v, w};
                if (self(self, to)) return true;
            } else if (to == v) {
                cycle.push_back(w);  // a self-loop
                return true;
            } else if (to != via[v].first) {
                cycle.push_back(w);
                if (via[to].first == v) {
                    cycle.push_back(via[to].second);  // a parallel copy of the edge to v's child
                } else {
                    for (int32_t x = v; x != to; x = via[x].first) cycle.push_back(via[x].second);
                }
                return true;
            }
        }
        return false;
    };
    const bool z = dfs(dfs, 0);
    CHECK_AS(z, "z", "cycle-subsets", 77);

    const int64_t value = sum - *std::min_element(cycle.begin(), cycle.end());
    if (value == 12)
        for (const Edge& e : subset) std::cout << e.u << ' ' << e.v << ' ' << e.w << ' ' << '\n';
    ans = std::min(ans, value);
}

// Evaluates every subset of n edges that extends `chosen` with edges from
// index `from` on, in lexicographic order of the index tuples.
void gen(int32_t n, int32_t m, int32_t from, std::vector<Edge>& chosen, const std::vector<Edge>& all) {
    if (int64_t(chosen.size()) == n) {
        solve(n, chosen);
        return;
    }
    for (int32_t i = from;; i++) {
        if (int64_t(chosen.size()) + m - i < n) return;
        chosen.push_back(all[i]);
        gen(n, m, i + 1, chosen, all);
        chosen.pop_back();
    }
}

void solve() {
    const int32_t n = input_guard::read<int32_t>("missing or unreadable vertex count");
    const int32_t m = input_guard::read<int32_t>("missing or unreadable edge count");
    if (n < 1 || n > kMaxVertices) input_guard::reject("vertex count outside 1..1000000");
    std::vector<Edge> all;
    for (int32_t i = 0; i < m; i++) {
        const int32_t u = input_guard::read<int32_t>("fewer edges than announced or unreadable edge");
        const int32_t v = input_guard::read<int32_t>("fewer edges than announced or unreadable edge");
        const int32_t w = input_guard::read<int32_t>("fewer edges than announced or unreadable edge");
        if (u < 1 || u > n || v < 1 || v > n) input_guard::reject("edge endpoint outside 1..n");
        all.push_back({u - 1, v - 1, w});
    }
    std::vector<Edge> chosen;
    gen(n, m, 0, chosen, all);
    std::cout << ans << '\n';
}

int main() { return test_loop::run_synced(); }
