#!/usr/bin/env bash
# Window search programs: window-search with k = 4 on random permutations of
# 100 and 200 values, and window-search-wider on its heaviest single search
# window (10 values, k = 4). Median wall time and peak memory.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bench_setup

for n in 100 200; do
  python3 - "$n" >"$WORK/window_search_$n.txt" <<'PY'
import random, sys
n = int(sys.argv[1])
rnd = random.Random(n)
a = list(range(1, n + 1))
rnd.shuffle(a)
print(1)
print(n, 4)
print(*a)
PY
done

# The heaviest window: an order of 10 values that lies farthest from the sorted
# order under min-max swaps on windows of 4. A breadth-first search from the
# sorted order finds one (each swap undoes itself on distinct values, so the
# distance from the sorted order is the distance to it).
cat >"$WORK/farthest_order.cpp" <<'CPP'
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>
const int N = 10, K = 4;
using P = std::array<int8_t, N>;
int64_t fact[N + 1];
int64_t rank_of(const P& p) {
    int64_t r = 0;
    unsigned used = 0;
    for (int i = 0; i < N; i++) {
        r += __builtin_popcount(((1u << p[i]) - 1) & ~used) * fact[N - 1 - i];
        used |= 1u << p[i];
    }
    return r;
}
P unrank(int64_t r) {
    P p;
    std::vector<int> left;
    for (int i = 0; i < N; i++) left.push_back(i);
    for (int i = 0; i < N; i++) {
        const int idx = int(r / fact[N - 1 - i]);
        r %= fact[N - 1 - i];
        p[i] = int8_t(left[idx]);
        left.erase(left.begin() + idx);
    }
    return p;
}
int main() {
    fact[0] = 1;
    for (int i = 1; i <= N; i++) fact[i] = fact[i - 1] * i;
    std::vector<int8_t> dist(fact[N], -1);
    std::vector<int32_t> queue;
    P sorted;
    for (int i = 0; i < N; i++) sorted[i] = int8_t(i);
    dist[rank_of(sorted)] = 0;
    queue.push_back(int32_t(rank_of(sorted)));
    for (size_t head = 0; head < queue.size(); head++) {
        const P c = unrank(queue[head]);
        for (int j = 0; j + K <= N; j++) {
            P x = c;
            int lo = j, hi = j;
            for (int i = j; i < j + K; i++) {
                if (x[i] < x[lo]) lo = i;
                if (x[i] > x[hi]) hi = i;
            }
            std::swap(x[lo], x[hi]);
            const int64_t r = rank_of(x);
            if (dist[r] < 0) {
                dist[r] = int8_t(dist[queue[head]] + 1);
                queue.push_back(int32_t(r));
            }
        }
    }
    const P w = unrank(queue.back());
    printf("1\n%d %d\n", N, K);
    for (int i = 0; i < N; i++) printf("%d%c", w[i] + 1, i + 1 < N ? ' ' : '\n');
}
CPP
g++ -O2 -o "$WORK/farthest_order" "$WORK/farthest_order.cpp"
"$WORK/farthest_order" >"$WORK/window_search_wider_worst.txt"

measure "window-search k=4 n=100" "$BIN/window-search" "$WORK/window_search_100.txt" 3
measure "window-search k=4 n=200" "$BIN/window-search" "$WORK/window_search_200.txt" 3
measure "window-search-wider worst window n=10 k=4" "$BIN/window-search-wider" \
  "$WORK/window_search_wider_worst.txt" 3
