#!/usr/bin/env bash
# Window search programs: window-search with k = 4 on random permutations of
# 100 and 200 values, and window-search-wider on its heaviest single search
# window (10 values, k = 4). Median wall time and peak memory, beside the input
# floor (every token read with the programs' untied streams, nothing else).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bench_setup "2 minutes"

gen() {  # gen <file> <n>: one random permutation of n values, k = 4
  python3 - "$@" <<'PY'
import random, sys
out, n = sys.argv[1], int(sys.argv[2])
rnd = random.Random(n)
a = list(range(1, n + 1))
rnd.shuffle(a)
with open(out, "w") as f:
    f.write("1\n%d 4\n%s\n" % (n, " ".join(map(str, a))))
PY
}
for n in 100 200; do make_input "$WORK/window_search_$n.txt" gen "$n"; done

# The heaviest window: an order of 10 values that lies farthest from the sorted
# order under min-max swaps on windows of 4. A breadth-first search from the
# sorted order finds one (each swap undoes itself on distinct values, so the
# distance from the sorted order is the distance to it).
farthest() {  # farthest <file>: the heaviest window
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
  "$WORK/farthest_order" >"$1"
}
make_input "$WORK/window_search_wider_worst.txt" farthest

floor=$(floor_reader untied numbers)
for n in 100 200; do
  measure_floor "floor (untied) n=$n" "$floor" "$WORK/window_search_$n.txt"
  measure "window-search k=4 n=$n" "$BIN/window-search" "$WORK/window_search_$n.txt" 3
done
measure_floor "floor (untied) worst window" "$floor" "$WORK/window_search_wider_worst.txt"
measure "window-search-wider worst window n=10 k=4" "$BIN/window-search-wider" \
  "$WORK/window_search_wider_worst.txt" 3
