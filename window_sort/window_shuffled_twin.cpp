// window-shuffled-twin: The same program as window-shuffled under its own name.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-shuffled-twin", 2, 0, window_sort::Schedule::stride,
    /*random_prefix=*/true, /*prefix_moves_debug=*/true,
    window_sort::Build::vector_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + K, k, a)", 98},
    {"naive_sort(n - K, n, k, a)", 101}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
