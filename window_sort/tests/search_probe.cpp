// Drives hsh and both builds of naive_sort directly. Input: a sequence of
// requests, each
//   h <len> <values>                 -> prints hsh of the values
//   v|k <l> <r> <k> <n> <values>     -> runs naive_sort of the vector-keyed (v)
//                                       or hash-keyed (k) build on the array;
//                                       prints the result, the appended
//                                       records and the array afterwards
#include <iostream>
#include <string>

#include "search.h"

int main() {
    std::string what;
    while (std::cin >> what) {
        if (what == "h") {
            int n;
            std::cin >> n;
            std::vector<int32_t> v(n);
            for (auto& x : v) std::cin >> x;
            std::cout << hsh(v) << '\n';
            continue;
        }
        int32_t l, r, k, n;
        std::cin >> l >> r >> k >> n;
        std::vector<int32_t> a(n);
        for (auto& x : a) std::cin >> x;
        ans.assign(1, Record(-1, -1));  // appending must keep what is there
        const bool ok = what == "v" ? window_sort::naive_sort<window_sort::StateKeyed>(l, r, k, a)
                                    : window_sort::naive_sort<window_sort::HashKeyed>(l, r, k, a);
        std::cout << (ok ? "true" : "false");
        for (size_t i = 1; i < ans.size(); i++)
            std::cout << " (" << ans[i].first << "," << ans[i].second << ")";
        std::cout << " |";
        for (int32_t x : a) std::cout << ' ' << x;
        std::cout << '\n';
    }
    return 0;
}
