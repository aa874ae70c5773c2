// range-count-ordered: every range counted afresh into an ordered map, and
// every candidate h = 2, 3, ... tested with a heap of multiplicities while the
// map has at least h keys.
#include "skeleton.h"

#include <cstdint>
#include <map>

#include "range_count.h"

namespace {

int32_t answer(int32_t l, int32_t r) {
    std::map<int32_t, int32_t> multiplicity;
    range_count::count_range(multiplicity, l, r);
    if (multiplicity.size() < 2) return 0;
    int32_t result = 0;
    int32_t h = 2;
    do {
        int32_t sum = 0;
        if (range_count::top_sum(multiplicity, h, sum)) {
            // The lookup adds h with count 0 when it does not occur; the key
            // count, and so the loop, grows with it.
            const int32_t count_of_h = multiplicity[h];
            if (range_count::enough_keys(count_of_h, int64_t(multiplicity.size()), h) && sum >= 2 * h - 2)
                result++;
        }
        h++;
    } while (int64_t(multiplicity.size()) >= h);
    return result;
}

}  // namespace

void solve() { range_count::run_test(answer); }

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
