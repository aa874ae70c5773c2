// window-search-wider: window-search with search windows of 2k + 2 elements.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-search-wider", 2, 2, window_sort::Schedule::every_start,
    /*random_prefix=*/false, /*prefix_moves_debug=*/false,
    window_sort::Build::vector_keyed, /*diagnostic=*/false,
    {"naive_sort(i, i + 2 * k - delta, k, a)", 89},
    {"", 0}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
