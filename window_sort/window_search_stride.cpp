// window-search-stride: Searches on windows of 2k elements with stride 2k - 1 and a final window
// at the end; writes the diagnostic line.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-search-stride", 2, 0, window_sort::Schedule::stride,
    /*random_prefix=*/false, /*prefix_moves_debug=*/false,
    window_sort::Build::vector_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + 2 * k, k, a)", 88},
    {"naive_sort(n - 2 * k, n, k, a)", 90}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
