// range-count-unordered: every range counted afresh into a hash map; the
// candidates h = 2..D (D the range's distinct count) that occur in the range
// are tested with a heap of multiplicities, and the first one that fails ends
// the count, since the qualifying values form an initial run.
#include "skeleton.h"

#include <cstdint>
#include <unordered_map>

#include "range_count.h"

namespace {

int32_t answer(int32_t l, int32_t r) {
    std::unordered_map<int32_t, int32_t> multiplicity;
    multiplicity.reserve(size_t(r - l + 1) + 1);
    range_count::count_range(multiplicity, l, r);
    const int64_t distinct = int64_t(multiplicity.size());
    int32_t result = 0;
    for (int32_t h = 2; h <= distinct; h++) {
        const auto it = multiplicity.find(h);
        if (it == multiplicity.end()) continue;
        int32_t sum = 0;
        if (!range_count::top_sum(multiplicity, h, sum)) continue;
        if (!range_count::enough_keys(it->second, distinct, h) || sum < 2 * h - 2) break;
        result++;
    }
    return result;
}

}  // namespace

void solve() { range_count::run_test(answer); }

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
