// prefix-counting: the greedy recovery of prefix-multiset on an ordered map
// from value to the number of its copies left, asserting that every running
// sum is present.
#include "skeleton.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <vector>

#include "check.h"
#include "recovery.h"

namespace {

// Removes one copy of the value at `it`; the value leaves the map with its
// last copy.
void take_one(std::map<int64_t, int64_t>& mp, std::map<int64_t, int64_t>::iterator it) {
    if (--it->second == 0) mp.erase(it);
}
}  // namespace

void solve() {
    int64_t n = 0;
    const int64_t count = recovery::read_value_count(n);
    // The values are sorted first, so each value enters the map at its end
    // with the number of its copies.
    std::vector<int64_t> values = recovery::read_values(count);
    std::sort(values.begin(), values.end());
    std::map<int64_t, int64_t> mp;
    for (size_t i = 0, j = 0; i < values.size(); i = j) {
        while (j < values.size() && values[j] == values[i]) j++;
        mp.emplace_hint(mp.end(), values[i], int64_t(j - i));
    }

    int64_t sum = 0;
    while (!mp.empty()) {
        const int64_t x = mp.begin()->first;
        std::cout << x << ' ';
        take_one(mp, mp.begin());
        sum = recovery::add_to_sum(sum, x);
        CHECK_AS(mp.find(sum) != mp.end(), "mp.find(sum) != mp.end()", "prefix-counting", 38);
        take_one(mp, mp.find(sum));
    }
    std::cout << '\n';
}

int main() {
    return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline);
}
