// chain-trie-b: chain-trie-a with the hash base 239 and the moduli
// 1000000993 and 1000000007.
#include "chain_trie.h"

struct ConfigB : chain_trie::ConfigA {
    static constexpr int64_t base = 239;
    static constexpr int64_t mod1 = 1000000993;
    static constexpr int64_t mod2 = 1000000007;
};

chain_trie::Solver<ConfigB> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
