// window-roomy-keyed: window-roomy with hash-keyed search states.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-roomy-keyed", 1, 3, window_sort::Schedule::stride,
    /*random_prefix=*/false, /*prefix_moves_debug=*/false,
    window_sort::Build::hash_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + K, k, a)", 102},
    {"naive_sort(n - K, n, k, a)", 105}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
