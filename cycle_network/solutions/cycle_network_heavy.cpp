// Single-cycle network, heavy variant: the reference's computation with every
// token read as a 64-bit integer, a new path table for every pass of the
// search and a new union-find for every vertex set. The allocations are the
// whole difference in cost; the answers are the reference's.
//
// 64-bit weights can make path and network sums leave the 64-bit range, and a
// true least cost can reach 10^18, the answer that means "no such network".
// So "none" is kept apart from every value, and sums are carried in 64 bits
// while no sum of the test's weights can leave that range, in 128 bits
// otherwise. A least cost is printed exactly when it fits in signed 64 bits;
// one that does not fit stops the program.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include "cycle_search.h"
#include "input_guard.h"

using DSU = cycle_net::DSU<int64_t>;

cycle_net::AdjLists<int64_t> g;
std::vector<cycle_net::Edge<int64_t>> edges;

// A network has at most 32 edges (a cycle of at most 16, a forest of the
// rest), and a cycle value subtracts one more weight: with every weight at
// most 2^58 in size, no sum comes within reach of the 64-bit limits.
constexpr int64_t kNarrowWeight = int64_t(1) << 58;

// The least cost of the test, or `none` when no vertex set holds a cycle;
// `none` lies beyond every sum of the test's weights.
template <class Sum>
Sum least_cost(int64_t n, Sum none) {
    const uint32_t sets = uint32_t(1) << n;

    std::vector<Sum> best_cycle(sets, none);
    for (const auto& e : edges) {
        // A new table for this pass: 2^n rows, each a copy of one new row of
        // n unreached entries; the row and the table are released again.
        std::vector<std::vector<Sum>> best_path(sets, std::vector<Sum>(size_t(n), none));
        cycle_net::search_pass(int(n), g, e.first.first, e.second, best_path, best_cycle, none);
    }

    Sum answer = none;
    for (uint32_t S = 0; S < sets; S++) {
        if (best_cycle[S] == none) continue;
        DSU dsu(n + 1);
        answer = std::min(answer, cycle_net::network_cost(dsu, int(n), S, best_cycle[S], edges));
    }
    return answer;
}

void solve() {
    const int64_t n = cycle_net::read_test(g, edges);
    const bool narrow = std::all_of(edges.begin(), edges.end(), [](const cycle_net::Edge<int64_t>& e) {
        return e.second >= -kNarrowWeight && e.second <= kNarrowWeight;
    });
    __int128 answer;
    bool found;
    if (narrow) {
        const int64_t none = std::numeric_limits<int64_t>::max();
        const int64_t cost = least_cost<int64_t>(n, none);
        found = cost != none;
        answer = cost;
    } else {
        const __int128 none = __int128(1) << 100;
        answer = least_cost<__int128>(n, none);
        found = answer != none;
    }
    if (!found) {
        std::cout << cycle_net::INF << '\n';
        return;
    }
    if (answer < std::numeric_limits<int64_t>::min() || answer > std::numeric_limits<int64_t>::max())
        input_guard::reject("least cost beyond signed 64 bits");
    std::cout << int64_t(answer) << '\n';
}

int main() { return cycle_net::run<int64_t>(); }
