// chain-trie-allruns: chain-trie-c without the lengthening exclusion: every
// suffix found relaxes the whole block of its node, so inside a run of one
// letter every overlap is a step.
#include "chain_trie.h"

struct AllRuns : chain_trie::ConfigC {
    static constexpr bool run_split = false;
};

chain_trie::Solver<AllRuns> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
