// window-snug: Stride schedule on search windows of k + 2 elements; diagnostic line.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-snug", 1, 2, window_sort::Schedule::stride,
    /*random_prefix=*/false, /*prefix_moves_debug=*/false,
    window_sort::Build::vector_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + K, k, a)", 89},
    {"naive_sort(n - K, n, k, a)", 92}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
