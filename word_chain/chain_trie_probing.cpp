// chain-trie-probing: chain-trie-a with its node keys in a linear-probing
// hash table (the GNU policy-based gp_hash_table with its default policies),
// hashed by hash_pair. The relaxation looks keys up with find only, so it
// inserts nothing and maps every key as chain-trie-a's ordered map does.
#include <ext/pb_ds/assoc_container.hpp>

#include "chain_trie.h"

// (k1 << 5) XOR k2 of the signed components, as an unsigned hash value; the
// components lie below 2^30, so the shift loses no bit.
struct hash_pair {
    size_t operator()(const chain_trie::NodeKey& key) const {
        return size_t((key.first << 5) ^ key.second);
    }
};

struct Probing : chain_trie::ConfigA {
    using Map = __gnu_pbds::gp_hash_table<chain_trie::NodeKey, int32_t, hash_pair>;
};

chain_trie::Solver<Probing> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
