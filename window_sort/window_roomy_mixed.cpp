// window-roomy-mixed: window-shuffled-keyed with search windows of k + 3 elements.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-roomy-mixed", 1, 3, window_sort::Schedule::stride,
    /*random_prefix=*/true, /*prefix_moves_debug=*/false,
    window_sort::Build::hash_keyed, /*diagnostic=*/true,
    {"naive_sort(i, i + K, k, a)", 110},
    {"naive_sort(n - K, n, k, a)", 113}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
