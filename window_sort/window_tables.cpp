// window-tables: decides window sortability and lists the operations by
// replaying breadth-first tables of shortest operation sequences for every
// order of up to 7 elements.
//
// Short arrays (n < 2k - 1) are looked up whole. Longer ones, for window
// lengths 2 to 4, are placed greedily: value i is walked left with single
// min-max swaps until it lies within 2k - 1 positions of its place, that
// window is sorted from the table, and a last table replay sorts the final
// 2k - 1 elements.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "minmax_swap.h"
#include "operation_lines.h"
#include "test_input.h"

// pr[n][k], n and k from 1 to 7: every order of 0..n-1 that min-max swaps on
// windows of length k can sort, mapped to the window start (0-based) of its
// first step towards the identity; the identity itself maps to -1.
std::map<std::vector<int32_t>, int32_t> pr[8][8];

// A shortest operation sequence that sorts p, as 0-based inclusive windows in
// the order of application. p must be present in pr[n][k].
std::vector<std::pair<int32_t, int32_t>> sort(int32_t n, int32_t k, std::vector<int32_t> p) {
    std::vector<std::pair<int32_t, int32_t>> steps;
    while (true) {
        int32_t w = pr[n][k].at(p);
        if (w == -1) return steps;
        steps.push_back({w, w + k - 1});
        minmax_swap(p.begin() + w, k);
    }
}

namespace {

// For each element of a[from .. from + len - 1], the number of smaller
// elements of that stretch.
std::vector<int32_t> rank_pattern(const std::vector<int32_t>& a, int32_t from, int32_t len) {
    std::vector<int32_t> p(len, 0);
    for (int32_t x = 0; x < len; x++)
        for (int32_t y = 0; y < len; y++)
            if (a[from + y] < a[from + x]) p[x]++;
    return p;
}

void write_operations(const std::vector<std::pair<int32_t, int32_t>>& ops) {
    operation_lines::write(ops, [](const std::pair<int32_t, int32_t>& op) {
        return std::make_pair(op.first + 1, op.second + 1);
    });
}

}  // namespace

int main() {
    for (int32_t n = 1; n <= 7; n++)
        for (int32_t k = 1; k <= 7; k++) pr[n][k].clear();
    for (int32_t n = 1; n <= 7; n++) {
        for (int32_t k = 1; k <= 7; k++) {
            auto& table = pr[n][k];
            std::vector<int32_t> identity(n);
            std::iota(identity.begin(), identity.end(), 0);
            table[identity] = -1;
            explore_orders(identity, k, [&table](const std::vector<int32_t>& next, int32_t w,
                                                 const std::vector<int32_t>&) {
                return table.emplace(next, w).second;
            });
        }
    }

    int32_t t = 0;
    std::cin >> t;
    if (t < 0) input_guard::reject("negative test count");
    std::vector<int32_t> a;
    while (t--) {
        int32_t n, k;
        test_input::read_test(n, k, a);
        if (n == 0) {  // nothing to sort
            std::cout << "YES\n0\n";
            continue;
        }
        if (k < 1) input_guard::reject("window length below 1");
        const int64_t span = 2 * int64_t(k) - 1;  // the table windows of the long branch

        if (span > n) {
            // Short array: the whole array is looked up.
            if (n > 7 || k > 7) {
                // Beyond the tables. Without a window nothing moves.
                if (k > n) {
                    test_input::answer_without_operations(a);
                    continue;
                }
                input_guard::reject("array too long for the tables of its window length");
            }
            // An array that is not an order of 1..n is not in the table.
            if (!test_input::is_order_of_1_to_n(a)) {
                std::cout << "NO\n";
                continue;
            }
            for (auto& v : a) v -= 1;
            if (pr[n][k].find(a) == pr[n][k].end()) {
                std::cout << "NO\n";
                continue;
            }
            std::cout << "YES\n";
            write_operations(::sort(n, k, a));
            continue;
        }

        // Long array: n >= 2k - 1.
        if (k == 1) {  // no operation moves anything
            test_input::answer_without_operations(a);
            continue;
        }
        if (k > 4) input_guard::reject("window length above 4 for an array of 2k - 1 or more");
        if (!test_input::is_order_of_1_to_n(a))
            input_guard::reject("array values are not the numbers 1 to n");
        for (auto& v : a) v -= 1;
        const int32_t len = int32_t(span);

        std::cout << "YES\n";
        std::vector<int32_t> pos(n);
        for (int32_t j = 0; j < n; j++) pos[a[j]] = j;
        std::vector<std::pair<int32_t, int32_t>> ops;
        for (int32_t i = 0; i + len < n; i++) {
            // Value i is the smallest from position i on: a window ending at
            // it moves it left, to the window's leftmost largest value.
            while (pos[i] >= i + len) {
                int32_t e = pos[i], w = e - k + 1;
                ops.push_back({w, e});
                minmax_swap(a.begin() + w, k);
                for (int32_t x = w; x <= e; x++) pos[a[x]] = x;
            }
            if (pos[i] != i) {
                for (const auto& st : ::sort(len, k, rank_pattern(a, i, len)))
                    ops.push_back({st.first + i, st.second + i});
                std::sort(a.begin() + i, a.begin() + i + len);
                for (int32_t x = i; x < i + len; x++) pos[a[x]] = x;
            }
        }
        const int32_t s = n - len;
        for (const auto& st : ::sort(len, k, rank_pattern(a, s, len)))
            ops.push_back({st.first + s, st.second + s});
        std::sort(a.begin() + s, a.end());
        write_operations(ops);
    }
    return 0;
}
