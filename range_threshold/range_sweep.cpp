// range-sweep: the reference solution of the range threshold problem.
//
// All queries of a test are answered offline. Two sweeps by right end over a
// sum segment tree give every range its distinct count D and 2D - len, hence
// its surplus X = len - D; a bisection per query finds the threshold thr, the
// largest h that passes the qualifying test (1 when none does); a third sweep,
// over a segment tree of order-statistics sets, counts the distinct values v
// with 2 <= v <= thr of every range.
//
// The per-value tables hold one slot per value 0..2n; any other value of the
// array (it can never qualify, but it is a distinct value and a copy like any
// other) gets a spare slot after those, so every value has a slot of its own.
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

#include "test_loop.h"
#include "input_guard.h"

using namespace std;

typedef __gnu_pbds::tree<int32_t, __gnu_pbds::null_type, less<int32_t>, __gnu_pbds::rb_tree_tag,
                         __gnu_pbds::tree_order_statistics_node_update>
    ordered_set;

// Smallest power of two strictly greater than n (1 when n is 0).
static int32_t width_for(int32_t n) {
    int32_t w = 1;
    while (w <= n) w *= 2;
    return w;
}

// Sum segment tree over positions. Node 0 covers [0, width); node i covering
// [lo, hi) has the children 2i + 1 over [lo, mid) and 2i + 2 over [mid, hi).
struct SegTree {
    int32_t width;
    vector<int32_t> node_sum;

    explicit SegTree(int32_t n) : width(width_for(n)), node_sum(2 * size_t(width), 0) {}

    void upd(int32_t node, int32_t lo, int32_t hi, int32_t pos, int32_t val) {
        if (hi - lo == 1) {
            node_sum[node] = val;
            return;
        }
        int32_t mid = (lo + hi) / 2;
        if (pos < mid)
            upd(2 * node + 1, lo, mid, pos, val);
        else
            upd(2 * node + 2, mid, hi, pos, val);
        node_sum[node] = node_sum[2 * node + 1] + node_sum[2 * node + 2];
    }

    int32_t get(int32_t node, int32_t lo, int32_t hi, int32_t ql, int32_t qr) const {
        if (hi <= ql || qr <= lo) return 0;
        if (ql <= lo && hi <= qr) return node_sum[node];
        int32_t mid = (lo + hi) / 2;
        return get(2 * node + 1, lo, mid, ql, qr) + get(2 * node + 2, mid, hi, ql, qr);
    }
};

// Segment tree (same numbering as SegTree) whose every node holds the set of
// values stored at the positions it covers.
struct MergeSortTree {
    int32_t width;
    vector<ordered_set> sets;

    explicit MergeSortTree(int32_t n) : width(width_for(n)), sets(2 * size_t(width)) {}

    // Inserts v into every set on the path from the root to the leaf of pos.
    void insert(int32_t pos, int32_t v) {
        for_path(pos, [v](ordered_set& set) { set.insert(v); });
    }

    // Erases v from every set on the path from the root to the leaf of pos.
    void erase(int32_t pos, int32_t v) {
        for_path(pos, [v](ordered_set& set) { set.erase(v); });
    }

    // Calls f on the set of every node from the root down to the leaf of pos.
    template <class F>
    void for_path(int32_t pos, F f) {
        int32_t node = 0, lo = 0, hi = width;
        while (true) {
            f(sets[node]);
            if (hi - lo == 1) break;
            int32_t mid = (lo + hi) / 2;
            if (pos < mid) {
                node = 2 * node + 1;
                hi = mid;
            } else {
                node = 2 * node + 2;
                lo = mid;
            }
        }
    }

    // Number of stored values below x at the positions in [ql, qr).
    int32_t cntless(int32_t node, int32_t lo, int32_t hi, int32_t ql, int32_t qr, int32_t x) const {
        if (hi <= ql || qr <= lo) return 0;
        if (ql <= lo && hi <= qr) return int32_t(sets[node].order_of_key(x));
        int32_t mid = (lo + hi) / 2;
        return cntless(2 * node + 1, lo, mid, ql, qr, x) + cntless(2 * node + 2, mid, hi, ql, qr, x);
    }
};

// One test's array: the values as read and the table slot of each.
struct Values {
    vector<int32_t> a;
    vector<int32_t> slot;  // a[j] itself when 0 <= a[j] <= 2n, else a spare slot
    int32_t slots = 0;     // number of slots in use
};

static Values assign_slots(vector<int32_t> a) {
    Values vals;
    const int64_t n = int64_t(a.size());
    const int64_t top = 2 * n;  // values 0..top have their own slot
    vector<int32_t> other;
    for (int32_t v : a)
        if (v < 0 || v > top) other.push_back(v);
    sort(other.begin(), other.end());
    other.erase(unique(other.begin(), other.end()), other.end());
    vals.slot.resize(a.size());
    for (size_t j = 0; j < a.size(); j++) {
        int32_t v = a[j];
        if (v >= 0 && v <= top)
            vals.slot[j] = v;
        else
            vals.slot[j] = int32_t(top + 1 + (lower_bound(other.begin(), other.end(), v) - other.begin()));
    }
    vals.slots = int32_t(top + 1 + int64_t(other.size()));
    vals.a = move(a);
    return vals;
}

// Indices of the queries whose range ends at each position, in query order.
static vector<vector<int32_t>> by_right_end(int32_t n, const vector<pair<int32_t, int32_t>>& queries) {
    vector<vector<int32_t>> by_right(n);
    for (int32_t i = 0; i < int32_t(queries.size()); i++) by_right[queries[i].second].push_back(i);
    return by_right;
}

// Sweep by right end: the last occurrence so far of every value holds 1, its
// earlier occurrences hold b. Per query the sum over its range: D for b = 0,
// 2D - len for b = -1.
static vector<int32_t> get_fun(int32_t n, int32_t q, const Values& vals,
                               const vector<pair<int32_t, int32_t>>& queries, int32_t b) {
    vector<vector<int32_t>> by_right = by_right_end(n, queries);
    vector<int32_t> last_seen(vals.slots, -1);
    vector<int32_t> result(q, 0);
    SegTree tree(n);
    for (int32_t j = 0; j < n; j++) {
        int32_t s = vals.slot[j];
        if (last_seen[s] != -1) tree.upd(0, 0, tree.width, last_seen[s], b);
        last_seen[s] = j;
        tree.upd(0, 0, tree.width, j, 1);
        for (int32_t i : by_right[j]) result[i] = tree.get(0, 0, tree.width, queries[i].first, j + 1);
    }
    return result;
}

// Sweep by right end over the set tree: every value above 1 is stored at its
// last occurrence so far only. Per query the number of distinct values v of
// its range with 2 <= v <= its threshold.
static vector<int32_t> get_fun_wx(int32_t n, int32_t q, const Values& vals,
                                  const vector<pair<int32_t, int32_t>>& queries,
                                  const vector<int32_t>& threshold) {
    vector<vector<int32_t>> by_right = by_right_end(n, queries);
    vector<int32_t> last_seen(vals.slots, -1);
    vector<int32_t> result(q, 0);
    MergeSortTree tree(n);
    for (int32_t j = 0; j < n; j++) {
        int32_t v = vals.a[j], s = vals.slot[j];
        if (v > 1) {
            if (last_seen[s] != -1) tree.erase(last_seen[s], v);
            last_seen[s] = j;
            tree.insert(j, v);
        }
        for (int32_t i : by_right[j])
            result[i] = tree.cntless(0, 0, tree.width, queries[i].first, j + 1, threshold[i] + 1);
    }
    return result;
}

// Whether the increasing position list holds exactly one position in [l, r].
static bool occurs_once(const vector<int32_t>& list, int32_t l, int32_t r) {
    if (list.empty() || list.front() > r || list.back() < l) return false;
    auto from = lower_bound(list.begin(), list.end(), l);
    auto to = upper_bound(list.begin(), list.end(), r);
    return to - from == 1;
}

void solve() {
    int32_t n = 0, q = 0;
    if (!(cin >> n >> q)) input_guard::reject("missing n or q");
    if (n < 0 || q < 0) input_guard::reject("negative n or q");
    // The trees' width, a power of two above n, must fit in 32 bits.
    if (n >= (1 << 30)) input_guard::reject("n too large");

    // Read value by value, so that a count larger than the input allocates
    // nothing in advance.
    vector<int32_t> a;
    for (int32_t j = 0; j < n; j++) {
        int32_t v;
        if (!(cin >> v)) input_guard::reject("missing or unreadable value");
        a.push_back(v);
    }
    Values vals = assign_slots(move(a));

    vector<vector<int32_t>> positions(vals.slots);
    for (int32_t j = 0; j < n; j++) positions[vals.slot[j]].push_back(j);

    vector<pair<int32_t, int32_t>> queries;
    for (int32_t i = 0; i < q; i++) {
        int32_t l, r;
        if (!(cin >> l >> r)) input_guard::reject("missing or unreadable query");
        if (l < 1 || l > n || r < 1 || r > n) input_guard::reject("query range outside 1..n");
        if (l > r) input_guard::reject("a query has l > r");
        queries.emplace_back(l - 1, r - 1);
    }

    vector<int32_t> d = get_fun(n, q, vals, queries, 0);
    vector<int32_t> w = get_fun(n, q, vals, queries, -1);

    vector<int32_t> threshold(q);
    for (int32_t i = 0; i < q; i++) {
        const int32_t l = queries[i].first, r = queries[i].second;
        const int32_t D = d[i], X = d[i] - w[i];
        int32_t lower = 1, upper = D + 1;
        while (upper - lower > 1) {
            int32_t mid = (lower + upper) / 2;
            // 2 <= mid <= D <= n, so mid is a value with its own slot.
            bool once = occurs_once(positions[mid], l, r);
            bool fails = D < mid + once || mid > X + 2 ||
                         (mid == X + 2 && (!once || r - l < 2 * mid - 2));
            if (fails)
                upper = mid;
            else
                lower = mid;
        }
        threshold[i] = lower;
    }

    vector<int32_t> answer = get_fun_wx(n, q, vals, queries, threshold);
    for (int32_t i = 0; i < q; i++) cout << answer[i] << '\n';
}

int main() { return test_loop::run_untied(); }
