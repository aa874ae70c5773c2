// Tree graft, sampled: graft candidates are evaluated by brute force in a
// seeded random order until one second of process time per test has passed;
// the best value found is printed.
#include <cstdint>
#include <ctime>
#include <iostream>
#include <random>
#include <vector>

#include "graft_tree.h"
#include "seeded_shuffle.h"

struct Tree : graft::TreeBase<Tree> {
    std::vector<int32_t> leaves;
    int64_t leaf_sum = 0;

    // Called from dfs during init, once per leaf reached; storing the index is enough, since x
    // stays in path_xor[v].
    void on_leaf(int32_t v, int64_t x) {
        is_leaf[v] = 1;
        leaves.push_back(v);
        leaf_sum += x;
    }
};

struct Candidate {
    int32_t vertex;
    // Index in trees of the tree that receives the graft; 1 - side is the one hung under it.
    int32_t side;
};

struct TimeBudget {
    static double end_time;
};
double TimeBudget::end_time = 0.0;

// Process time in seconds.
static double get_time() { return static_cast<double>(clock()) / CLOCKS_PER_SEC; }

void solve() {
    const graft::TreeInput first = graft::read_tree();
    const graft::TreeInput second = graft::read_tree();
    const int32_t n = first.size(), m = second.size();

    Tree trees[2];
    trees[0].init(first.values, first.parents);
    trees[1].init(second.values, second.parents);

    std::vector<Candidate> candidates;
    candidates.reserve(size_t(n) + size_t(m));
    for (int32_t v = 0; v < n; v++) candidates.push_back({v, 0});
    for (int32_t v = 0; v < m; v++) candidates.push_back({v, 1});
    // A new engine with a constant seed per test makes the visiting order depend on n and m alone.
    std::mt19937 gen(911);
    graft::seeded_shuffle(candidates, gen);

    int64_t best = 0;
    for (const Candidate& c : candidates) {
        if (!(TimeBudget::end_time > get_time())) break;
        const Tree& T = trees[c.side];
        const Tree& U = trees[1 - c.side];
        const int64_t x = T.path_xor[c.vertex];
        // A leaf that receives U stops being one, so its x leaves the sum. With leaf_sum 10, a
        // leaf's x = 3 and U's leaf XORs 1 and 2, value becomes 7 + 2 + 1 = 10.
        int64_t value = T.leaf_sum - x * T.is_leaf[c.vertex];
        for (int32_t l : U.leaves) value += x ^ U.path_xor[l];
        if (best < value) best = value;
    }
    std::cout << best << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t t = 0;
    std::cin >> t;
    for (int32_t i = 0; i < t; i++) {
        // Set before solve reads input, so reading and building the trees use up part of the
        // second.
        TimeBudget::end_time = get_time() + 1.0;
        solve();
    }
    return 0;
}
