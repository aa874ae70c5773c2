// window-smallk: window sort for window lengths 2, 3 and 4.
//
// k = 2 is an exchange sort (the min-max swap of two neighbours exchanges
// them). For k = 3 and 4 a window of 5 or 7 elements slides over the array,
// pass after pass, and each window is sorted completely by replaying a
// breadth-first table of shortest operation sequences. Arrays too short for
// such a window are looked up whole in a table of their own length, which is
// where the answer can be "NO".
#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "minmax_swap.h"
#include "operation_lines.h"
#include "test_input.h"

// Order of 0..n-1 -> (w, parent): the min-max swap at window start w turns
// the order into parent, one step closer to the identity.
using SearchTable = std::map<std::vector<int32_t>, std::pair<int32_t, std::vector<int32_t>>>;

// Breadth-first search from the identity over min-max swaps on windows of
// length k. The identity is not entered at the start; it gets an entry when
// a neighbour reaches it again.
SearchTable precalc(int32_t n, int32_t k) {
    SearchTable table;
    std::vector<int32_t> identity(n);
    std::iota(identity.begin(), identity.end(), 0);
    explore_orders(identity, k, [&table](const std::vector<int32_t>& next, int32_t w,
                                         const std::vector<int32_t>& from) {
        return table.emplace(next, std::make_pair(w, from)).second;
    });
    return table;
}

// Sliding windows: table53 (k = 3), table74 (k = 4). Whole arrays:
// table33, table43 (k = 3), table44, table54, table64 (k = 4).
SearchTable table53, table54, table64, table74;
SearchTable table33, table43, table44;
std::vector<int32_t> identity_of[8];  // identity orders of length 3 to 7

int main() {
    table53 = precalc(5, 3);
    table54 = precalc(5, 4);
    table64 = precalc(6, 4);
    table74 = precalc(7, 4);
    table33 = precalc(3, 3);
    table43 = precalc(4, 3);
    table44 = precalc(4, 4);
    for (int32_t len = 3; len <= 7; len++) {
        identity_of[len].resize(len);
        std::iota(identity_of[len].begin(), identity_of[len].end(), 0);
    }

    int32_t t = 0;
    std::cin >> t;
    for (int32_t test = 0; test < t; test++) {
        int32_t n, k;
        std::vector<int32_t> a;  // this test's array, released when the test ends
        test_input::read_test(n, k, a);
        if (n == 0) {
            std::cout << "YES\n0\n";
            continue;
        }
        if (k < 1) input_guard::reject("window length below 1");
        if (k == 1 || k > n) {  // no operation changes anything
            test_input::answer_without_operations(a);
            continue;
        }
        if (k > 4) input_guard::reject("window length above 4 within the array");

        std::vector<int32_t> ops;  // window starts, 0-based, in order of application

        // Window order, carried from window step to window step of this test.
        std::vector<int32_t> idx;
        std::vector<int32_t> pattern;
        // Sorts a[m .. m + len - 1] by replaying `table`; with `whole`, first
        // checks that the window's pattern is sortable at all.
        auto window_step = [&](int32_t m, const SearchTable& table, int32_t len, bool whole) {
            for (int32_t j = 1; j < len; j++) {  // stable insertion sort by value
                int32_t x = idx[j], r = j;
                while (r > 0 && a[m + idx[r - 1]] > a[m + x]) {
                    idx[r] = idx[r - 1];
                    r--;
                }
                idx[r] = x;
            }
            for (int32_t r = 0; r < len; r++) pattern[idx[r]] = r;
            if (whole && table.find(pattern) == table.end()) return false;
            // The replay reads each parent where the table holds it, uncopied.
            const std::vector<int32_t>* p = &pattern;
            while (*p != identity_of[len]) {
                const auto& entry = table.at(*p);
                ops.push_back(m + entry.first);
                minmax_swap(a.begin() + m + entry.first, k);
                p = &entry.second;
            }
            return true;
        };
        auto start_window_order = [&](int32_t len) {
            idx.resize(len);
            std::iota(idx.begin(), idx.end(), 0);
            pattern.assign(len, 0);
        };

        bool sortable = true;
        if (k == 2) {
            for (int32_t m = 0; m < n; m++)
                for (int32_t v = 0; v + 1 < n - m; v++)
                    if (a[v + 1] < a[v]) {
                        ops.push_back(v);
                        std::swap(a[v], a[v + 1]);
                    }
        } else if ((k == 3 && n <= 4) || (k == 4 && n <= 6)) {
            const SearchTable& table = k == 3 ? (n == 3 ? table33 : table43)
                                              : (n == 4 ? table44 : n == 5 ? table54 : table64);
            start_window_order(n);
            for (int32_t pass = 0; pass < n && sortable; pass++)
                sortable = window_step(0, table, n, true);
        } else {
            const SearchTable& table = k == 3 ? table53 : table74;
            const int32_t len = k == 3 ? 5 : 7;
            start_window_order(len);
            for (int32_t pass = 0; pass < n; pass++)
                for (int32_t m = 0; m + len <= n; m++) window_step(m, table, len, false);
        }

        if (!sortable) {
            std::cout << "NO";
            std::cout << "\n";
            continue;
        }
        std::cout << "YES";
        std::cout << "\n";
        operation_lines::write(ops, [k](int32_t s) { return std::make_pair(s + 1, s + k); });
    }
    return 0;
}
