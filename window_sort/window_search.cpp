// window-search: Window search over every start: whole-array search below 2k elements,
// else n passes of searches on every window of 2k elements.
#include "search.h"

namespace {
const window_sort::Program program{
    "window-search", 2, 0, window_sort::Schedule::every_start,
    /*random_prefix=*/false, /*prefix_moves_debug=*/false,
    window_sort::Build::vector_keyed, /*diagnostic=*/false,
    {"naive_sort(i, i + 2 * k, k, a)", 88},
    {"", 0}};
}  // namespace

void solve() { window_sort::solve_test(program); }

int main() { return test_loop::run_untied(); }
