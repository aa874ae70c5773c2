// chain-quadratic: the word chain by Dijkstra without a priority queue. Each
// of n passes settles the unsettled word of least distance, found by a linear
// scan, and tests it against every word letter by letter for the cheapest
// step between them: n^2 pair tests, each up to about f^2/2 letter
// comparisons for the shorter length f of the pair.
#include "skeleton.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "chain_io.h"
#include "input_guard.h"

constexpr int32_t capacity = 300010;
constexpr int64_t INF = 1000000000000LL;  // 10^12

// The words in input order; index 0 is the source word.
std::string s[capacity];
int64_t dist[capacity];
bool used[capacity];

// Overlap h from a to b: the last h letters of a equal the first h of b.
bool overlap_holds(const std::string& a, const std::string& b, size_t h) {
    const size_t from = a.size() - h;
    for (size_t i = 0; i < h; i++)
        if (a[from + i] != b[i]) return false;
    return true;
}

// Cost of the cheapest step from a to b, 0 when there is none: the smallest
// overlap h >= k that holds while overlap h + 1 does not.
int64_t cheapest_step(const std::string& a, const std::string& b, int64_t k) {
    const int64_t f = int64_t(std::min(a.size(), b.size()));
    int64_t found = 0;
    bool longer_held = false;
    for (int64_t h = f; h >= k; h--) {
        const bool holds = overlap_holds(a, b, size_t(h));
        if (holds && !longer_held) found = h;
        longer_held = holds;
    }
    return found;
}

void solve() {
    int32_t n = 0, k = 0;
    chain_io::read_counts(n, k);
    if (n > capacity) input_guard::reject("a test holds more than 300010 words");
    for (int32_t i = 0; i < n; i++) {
        s[i].clear();
        dist[i] = INF;
        used[i] = false;
    }
    dist[0] = 0;
    for (int32_t i = 0; i < n; i++) chain_io::read_word(s[i]);

    const int64_t least = chain_io::least_overlap(int64_t(k));
    for (int32_t pass = 0; pass < n; pass++) {
        int32_t b = -1;
        for (int32_t j = 0; j < n; j++)
            if (!used[j] && (b == -1 || dist[j] < dist[b])) b = j;
        used[b] = true;
        for (int32_t j = 0; j < n; j++) {
            const int64_t m = cheapest_step(s[b], s[j], least);
            if (m > 0) dist[j] = std::min(dist[j], dist[b] + m);
        }
    }

    chain_io::write_answers(dist, n, INF);
}

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
