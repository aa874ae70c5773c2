// Tree graft, exact: every graft candidate is evaluated in 32 steps against
// per-bit leaf counts of the other tree.
#include <cstdint>
#include <iostream>
#include <limits>
#include <vector>

#include "graft_tree.h"
#include "test_loop.h"

struct Tree : graft::TreeBase<Tree> {
    int32_t bit_count[2][32] = {};
    int64_t leaf_sum = 0;

    void on_leaf(int32_t v, int64_t x) {
        for (int i = 0; i < 32; i++) bit_count[(x >> i) & 1][i]++;
        is_leaf[v] = 1;
        leaf_sum += x;
    }
};

// Graft value of vertex v of T with the other tree U hung under it.
//
// Every path XOR is a 32-bit value sign-extended to 64 bits, and so is the XOR
// of two of them: bits 0..30 weigh 2^i and bit 31, copied into all higher
// bits, weighs -2^31. For non-negative values bit 31 is never set.
static int64_t graft_value(const Tree& T, const Tree& U, int32_t v) {
    const int64_t x = T.path_xor[v];
    int64_t s = 0;
    for (int i = 0; i < 32; i++) {
        // The leaves whose bit i differs from x's, picked by index rather
        // than by a branch on a bit that is as good as random.
        const int64_t c = U.bit_count[1 - ((x >> i) & 1)][i];
        const int64_t weight = i < 31 ? (int64_t(1) << i) : -(int64_t(1) << 31);
        s += c * weight;
    }
    return T.leaf_sum - (T.is_leaf[v] ? x : 0) + s;
}

void solve() {
    const graft::TreeInput first = graft::read_tree();
    const graft::TreeInput second = graft::read_tree();
    const int32_t n = first.size(), m = second.size();

    Tree t1, t2;
    t1.init(first.values, first.parents);
    t2.init(second.values, second.parents);

    int64_t best = std::numeric_limits<int64_t>::min();
    for (int32_t v = 0; v < n; v++) best = std::max(best, graft_value(t1, t2, v));
    for (int32_t v = 0; v < m; v++) best = std::max(best, graft_value(t2, t1, v));
    std::cout << best << std::endl;
}

int main() { return test_loop::run_synced(); }
