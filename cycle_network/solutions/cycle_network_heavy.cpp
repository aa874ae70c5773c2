// Single-cycle network, heavy variant: the reference's computation with every
// token read as a 64-bit integer, a new path table for every pass of the
// search and a new union-find for every vertex set. The allocations are the
// whole difference in cost; the answers are the reference's.
//
// 64-bit weights can make path and network sums leave the 64-bit range, and a
// true least cost can reach 10^18, the answer that means "no such network".
// Sums are therefore carried in 128 bits and "none" is kept apart from every
// value: a least cost is printed exactly when it fits in signed 64 bits, and
// one that does not fit stops the program.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <vector>

#include "cycle_search.h"
#include "input_guard.h"

using Sum = __int128;
using DSU = cycle_net::DSU<int64_t>;

constexpr Sum kUnreached = cycle_net::unreached<Sum>();

cycle_net::AdjLists<int64_t> g;
std::vector<cycle_net::Edge<int64_t>> edges;

void solve() {
    const int64_t n = cycle_net::read_test(g, edges);
    const uint32_t sets = uint32_t(1) << n;

    std::vector<Sum> best_cycle(sets, kUnreached);
    for (const auto& e : edges) {
        // A new table for this pass: 2^n rows, each a copy of one new row of
        // n unreached entries; the row and the table are released again.
        std::vector<std::vector<Sum>> best_path(sets, std::vector<Sum>(size_t(n), kUnreached));
        cycle_net::search_pass(int(n), g, e.first.first, e.second, best_path, best_cycle);
    }

    Sum answer = kUnreached;
    for (uint32_t S = 0; S < sets; S++) {
        if (best_cycle[S] == kUnreached) continue;
        DSU dsu(n + 1);
        answer = std::min(answer, cycle_net::network_cost(dsu, int(n), S, best_cycle[S], edges));
    }
    if (answer == kUnreached) {
        std::cout << cycle_net::INF << '\n';
        return;
    }
    if (answer < std::numeric_limits<int64_t>::min() || answer > std::numeric_limits<int64_t>::max())
        input_guard::reject("least cost beyond signed 64 bits");
    std::cout << int64_t(answer) << '\n';
}

int main() { return cycle_net::run<int64_t>(); }
