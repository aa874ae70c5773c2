// chain-twokey: the reference word chain solution. Strings are keyed by two
// polynomial hashes (bases 29 and 31, modulus 1000000007); a candidate is
// excluded when its key equals the key of the last m + 1 letters of the word.
// The keys live in an open-addressing hash map (abseil's flat_hash_map) that
// hashes each key by its own value, each registration is one insert-or-find,
// and the edges are pairs of 32-bit values.
#include <functional>

#include <absl/container/flat_hash_map.h>

#include "prefix_groups.h"
#include "test_loop.h"

struct TwoKey {
    static constexpr int hashes = 2;
    static constexpr int64_t mod = 1000000007;
    static constexpr int64_t base[hashes] = {29, 31};
    using Map = absl::flat_hash_map<int64_t, int32_t, std::hash<int64_t>>;
    using Edge = std::pair<int32_t, int32_t>;
    static constexpr bool find_before_insert = false;

    // Base-31 hash times the modulus plus the base-29 hash.
    static int64_t key(const int64_t* h, int64_t /*length*/) { return h[1] * mod + h[0]; }
    static int64_t compared(const int64_t* h) { return key(h, 0); }

    // Key of a[f-1] followed by the suffix; for the whole word, the suffix's
    // own key, which no candidate (one letter longer) has.
    static int64_t exclusion(const int64_t* h, const std::string& a, size_t f) {
        if (f == 0) return key(h, 0);
        int64_t longer[hashes];
        for (int j = 0; j < hashes; j++)
            longer[j] = (h[j] * base[j] + prefix_groups::value(a[f - 1])) % mod;
        return key(longer, 0);
    }
};

void solve() { prefix_groups::solve<TwoKey>(); }

// Streams unsynchronised, cin untied; the count holds 1 before it is read.
int main() { return test_loop::run_untied<int64_t>(1); }
