// chain-onekey: chain-twokey keyed by one hash, base 29 modulo 998244353, in
// a hash map from hash to group node. The exclusion value is left unreduced,
// so inside long runs of one letter it stops matching and overlaps that the
// run lengthens become steps.
#include <unordered_map>

#include "prefix_groups.h"
#include "test_loop.h"

struct OneKey : prefix_groups::SingleHash {
    using Map = std::unordered_map<int64_t, int64_t>;
    static int64_t key(const int64_t* h, int64_t /*length*/) { return h[0]; }
};

void solve() { prefix_groups::solve<OneKey>(); }

// Streams unsynchronised, cin untied; the count holds 1 before it is read.
int main() { return test_loop::run_untied<int64_t>(1); }
