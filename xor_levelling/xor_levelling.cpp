// xor-levelling: for every array prints n - 1 operations (l, r, x), each
// XORing x into positions l..r, after which all elements are equal. The
// operations come from the adjacent differences d(i) = a(i-1) ^ a(i): the
// first half is cleared by operations that end at n, the rest by operations
// that start at 1, so every operation covers at least half of the array.
// They are applied to a copy of the array and checked before printing.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "check.h"
#include "input_guard.h"

namespace {

int32_t read_int() {
    int32_t v = 0;
    if (!(std::cin >> v)) input_guard::reject("input ended before the test was complete");
    return v;
}

}  // namespace

void solve() {
    const int32_t n = read_int();
    if (n < 1) input_guard::reject("n must be at least 1");
    std::vector<int32_t> a;
    for (int32_t i = 0; i < n; i++) a.push_back(read_int());

    // d[i] = a(i-1) ^ a(i) for the 1-based positions i = 2..n. Indices run
    // in 64 bits so that n = 2^31 - 1 cannot overflow them.
    std::vector<int32_t> d(static_cast<size_t>(n) + 1, 0);
    for (int64_t i = 2; i <= n; i++) d[i] = a[i - 2] ^ a[i - 1];

    std::vector<int32_t> ops_l, ops_r, ops_x;
    const int32_t half = n / 2 + 1;
    if (n >= 2) {
        for (int64_t i = 2; i <= half; i++) {
            ops_l.push_back(static_cast<int32_t>(i));
            ops_r.push_back(n);
            ops_x.push_back(d[i]);
        }
    }
    for (int64_t j = half; j <= n - 1; j++) {
        ops_l.push_back(1);
        ops_r.push_back(static_cast<int32_t>(j));
        ops_x.push_back(d[j + 1]);
    }

    // The operations applied to a copy. Bounds and the array start are held
    // in locals (a store into res could change ops_r[k] or the array's start
    // for all the compiler knows, and both would be reloaded at every step),
    // and each range goes in blocks of 8 cells, which the compiler turns into
    // vector XORs, then cell by cell.
    std::vector<int32_t> res = a;
    int32_t* const cells = res.data();
    const int block = 8;
    for (size_t k = 0; k < ops_l.size(); k++) {
        const int32_t x = ops_x[k];
        int32_t* c = cells + (ops_l[k] - 1);
        int32_t* const last = cells + ops_r[k];
        for (; last - c >= block; c += block)
            for (int j = 0; j < block; j++) c[j] ^= x;
        for (; c != last; ++c) *c ^= x;
    }
    for (int64_t i = 0; i < n; i++)
        CHECK_AS(res[i] == res[0], "res[i] == res[0]", "xor-levelling", 40);

    std::cout << ops_l.size() << '\n';
    for (size_t k = 0; k < ops_l.size(); k++)
        std::cout << ops_l[k] << ' ' << ops_r[k] << ' ' << ops_x[k] << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t t = 1;
    std::cin >> t;
    if (t < 0) input_guard::reject("the test count is negative");
    while (t--) solve();
    return 0;
}
