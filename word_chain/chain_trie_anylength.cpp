// chain-trie-anylength: chain-trie-c without the minimum-overlap test: k is
// read but every suffix of a settled word is looked up, so overlaps shorter
// than k are steps as well.
#include "chain_trie.h"

struct AnyLength : chain_trie::ConfigC {
    static constexpr bool min_overlap = false;
};

chain_trie::Solver<AnyLength> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
