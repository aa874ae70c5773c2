// chain-trie-c: chain-trie-a with the moduli 1000000007 and 1000000009 (the
// same hash base 73).
#include "chain_trie.h"

chain_trie::Solver<chain_trie::ConfigC> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
