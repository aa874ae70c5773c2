// chain-suffixmap: the word chain over per-length suffix maps, one explicit
// step per matching pair of words, heap Dijkstra. Every test empties the maps
// of the lengths it uses.
#include "suffix_maps.h"
#include "test_loop.h"

void solve() { suffix_maps::handle_test<suffix_maps::Clearing::by_word_length>(); }

int main() {
    suffix_maps::fill_powers();
    return test_loop::run_untied<int64_t>(1);
}
