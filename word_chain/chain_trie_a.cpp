// chain-trie-a: the word chain over a trie with a segment-tree Dijkstra,
// node keys hashed with base 73 modulo 1000000021 and 1000000033, looked up
// in an ordered map.
#include "chain_trie.h"

chain_trie::Solver<chain_trie::ConfigA> trie;

void solve() { trie.solve(); }

int main() { return chain_trie::run(trie); }
