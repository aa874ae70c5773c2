// window-shuffled: window-search-stride after 1000 seeded min-max swaps, which also move the
// debug copy.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-shuffled", 2, 0, window_sort::Schedule::stride,
    /*random_prefix=*/true, /*prefix_moves_debug=*/true,
    window_sort::Build::vector_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + K, k, a)", 98},
    {"naive_sort(n - K, n, k, a)", 101}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
