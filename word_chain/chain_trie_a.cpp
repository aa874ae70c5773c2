// chain-trie-a: the word chain over a trie with a segment-tree Dijkstra,
// node keys hashed with base 73 modulo 1000000021 and 1000000033, looked up
// in an ordered map.
#include "skeleton.h"

#include "chain_trie.h"

struct ChainTrieA {
    static constexpr int64_t base = 73;
    static constexpr int64_t mod1 = 1000000021;
    static constexpr int64_t mod2 = 1000000033;
    using Map = chain_trie::OrderedMap;
    static constexpr bool min_overlap = true;
    static constexpr bool run_split = true;
};

chain_trie::Solver<ChainTrieA> trie;

void solve() { trie.solve(); }

int main() {
    return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline,
                         [] { trie.fill_powers(); });
}
