#!/usr/bin/env bash
# The eleven window search programs, each beside window-tables, the problem's
# reference, on the same input, and beside the input floor (every token read
# with the search programs' untied streams, and window-search's answers
# written in 64 KiB blocks; no diagnostic line).
#
# The problem bounds neither n nor t. A search program makes about n^2
# (every start) or n^2 / (K - 1) (stride) searches, each over up to K! orders
# of a window of K = 2k, 2k + 1, 2k + 2, k + 2 or k + 3 values, so the sizes
# shrink as k grows: one random order of n = 1000 with k = 2, 300 with k = 3
# and 100 with k = 4, sizes at which every program takes at most a few seconds
# of CPU time but the two with the widest windows. Those two are slow by
# design from k = 3 on (window-search-wide about ten times window-search,
# window-search-wider tens of seconds or more) and run once there; the cap is
# 60 s of CPU time.
source "$(dirname "$0")/lib.sh"
bench_setup "4.5 minutes" "4.5 minutes"

gen() {  # gen <file> <n> <k>: one random order of 1..n
  python3 - "$@" <<'PY'
import random, sys
out, n, k = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
a = list(range(1, n + 1))
random.Random(n * 10 + k).shuffle(a)
with open(out, "w") as f:
    f.write("1\n%d %d\n%s\n" % (n, k, " ".join(map(str, a))))
PY
}

gen_short() {  # gen_short <file>: 10^5 tests, k = 2..7, n <= min(7, k + 1)
  python3 - "$@" <<'PY'
import random, sys
rnd = random.Random(4105)
t = 100000
out = [str(t)]
for _ in range(t):
    k = rnd.randint(2, 7)
    n = rnd.randint(1, min(7, k + 1))
    a = list(range(1, n + 1))
    rnd.shuffle(a)
    out.append("%d %d\n%s" % (n, k, " ".join(map(str, a))))
with open(sys.argv[1], "w") as f:
    f.write("\n".join(out) + "\n")
PY
}

# The farthest window: an order of 10 values that lies farthest from the sorted
# order under min-max swaps on windows of 4. A breadth-first search from the
# sorted order finds one (each swap undoes itself on distinct values, so the
# distance from the sorted order is the distance to it).
farthest() {  # farthest <file>: the farthest window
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

# searches <title> <input> <slow programs> [compare options]: the floor,
# window-tables and the eleven search programs on one input; the programs named
# in <slow programs> run once.
searches() {
  local title=$1 input=$2 slow=" $3 "; shift 3
  local entries=(
    floor "floor (untied, reads, writes window-search's answers in 64 KiB blocks)"
          "$(floor_reader untied numbers "$(answers_of "$BIN/window-search" "$input")")"
    ref "window-tables" "$(cmd "$BIN/window-tables")")
  local prog role
  for prog in window-search window-search-wide window-search-wider window-search-stride \
              window-shuffled window-shuffled-twin window-shuffled-keyed window-roomy-mixed \
              window-snug window-roomy window-roomy-keyed; do
    role=prog
    [[ $slow == *" $prog "* ]] && role=slow
    entries+=("$role" "$prog" "$(cmd "$BIN/$prog")")
  done
  compare "$title" "$input" "$@" -- "${entries[@]}"
}

# k = 2: search windows of 4 to 6 values; every program sorts the array.
input=$WORK/window_search_1000_k2.txt
make_input "$input" gen 1000 2
searches "n = 1000, random, k = 2" "$input" "" --runs 3

# k = 3: windows of 5 to 8 values; the wide and wider windows (7! and 8!
# orders) make window-search-wide and window-search-wider slow.
input=$WORK/window_search_300_k3.txt
make_input "$input" gen 300 3
searches "n = 300, random, k = 3" "$input" "window-search-wide window-search-wider" --runs 3

# k = 4: windows of 6 to 10 values. window-search-wide (9! orders) is slow and
# window-search-wider (10!) goes over the cap. window-snug's windows of six
# values meet an order that windows of four cannot sort: its search fails and
# its assertion ends the run, although every order of 100 values is sortable.
input=$WORK/window_search_100_k4.txt
make_input "$input" gen 100 4
searches "n = 100, random, k = 4" "$input" "window-search-wide window-search-wider" --runs 3

# One window of 10 values with k = 4, an order farthest from the sorted one:
# window-search-wider searches it whole and enters about 2.2 million of its
# 10! = 3.6 million orders before it reaches the sorted one, the cost of one
# search of a window of 10 in time and memory. The other programs search
# smaller windows; window-snug meets an order of six that it cannot sort.
input=$WORK/window_search_farthest_10_k4.txt
make_input "$input" farthest
searches "n = 10, the farthest order, k = 4" "$input" "window-search-wider"

# 10^5 short tests, k = 2 to 7 and n at most 7 and at most k + 1: every search
# program decides each test by one search of the whole array, window-tables
# from its tables; more than half of the answers are "NO".
input=$WORK/window_search_short_tests.txt
make_input "$input" gen_short
searches "10^5 tests, k = 2..7, n <= min(7, k + 1)" "$input" ""
