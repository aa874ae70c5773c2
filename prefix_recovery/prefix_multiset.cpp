// prefix-multiset: restores an array from its elements and prefix sums,
// given mixed together, by taking the smallest value left as the next
// element and removing the running sum, the next prefix sum, from a multiset
// of the values left.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "recovery.h"

void solve() {
    int64_t n = 0;
    const int64_t count = recovery::read_value_count(n);
    if (n < 0) input_guard::reject("n is negative");

    // The values are sorted first, so each insertion goes at the end of the
    // multiset, next to the last one, without a search down the tree.
    std::vector<int64_t> buffer = recovery::read_values(count);
    std::sort(buffer.begin(), buffer.end());
    std::multiset<int64_t> pool;
    for (int64_t v : buffer) pool.insert(pool.end(), v);

    int64_t sum = 0;
    while (!pool.empty()) {
        const int64_t x = *pool.begin();
        std::cout << x << ' ';
        pool.erase(pool.begin());
        sum = recovery::add_to_sum(sum, x);
        auto it = pool.find(sum);
        if (it == pool.end()) {
            // No array has these elements and prefix sums.
            const std::string what =
                "running sum " + std::to_string(sum) + " is not among the values left";
            input_guard::reject(what.c_str());
        }
        pool.erase(it);
    }
    std::cout << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t t = 1;
    std::cin >> t;
    while (t > 0) {
        solve();
        t--;
    }
    return 0;
}
