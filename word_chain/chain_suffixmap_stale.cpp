// chain-suffixmap-stale: chain-suffixmap that empties the suffix maps of the
// lengths 0 to n-1 (by word count) instead of by word length, so the maps of
// lengths n and above keep the entries of earlier tests and a later test can
// find steps that its own words do not have.
#include "suffix_maps.h"
#include "test_loop.h"

void solve() { suffix_maps::handle_test<suffix_maps::Clearing::by_word_count>(); }

int main() {
    suffix_maps::fill_powers();
    return test_loop::run_untied<int64_t>(1);
}
