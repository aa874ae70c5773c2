// Reading and building the two rooted trees of a tree graft test.
//
// Both solutions read the same test format and build the same tree record;
// they differ only in what a tree remembers of its leaves, which each program
// supplies as `Derived::on_leaf` (CRTP).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>
#include "input_guard.h"

namespace graft {

// Reads a vertex count, which must be at least 1.
inline int32_t read_count() {
    int32_t n = 0;
    if (!(std::cin >> n)) input_guard::reject("missing vertex count");
    if (n < 1) input_guard::reject("vertex count below 1");
    return n;
}

// Reads n values. Storage grows with the tokens actually read, so a huge
// announced count with a short input ends with an error, not a huge allocation.
inline std::vector<int32_t> read_values(int32_t n) {
    std::vector<int32_t> values;
    values.reserve(std::min<int32_t>(n, 1 << 20));
    for (int32_t i = 0; i < n; i++) {
        int32_t v = 0;
        if (!(std::cin >> v)) input_guard::reject("fewer values than announced");
        values.push_back(v);
    }
    return values;
}

// Reads n 1-based parents and stores them 0-based. Every parent must name a
// vertex of the tree, and some vertex must be its own parent (the root): that
// guarantees that the depth-first pass from the root terminates.
inline std::vector<int32_t> read_parents(int32_t n) {
    std::vector<int32_t> parents;
    parents.reserve(std::min<int32_t>(n, 1 << 20));
    bool has_root = false;
    for (int32_t i = 0; i < n; i++) {
        int32_t p = 0;
        if (!(std::cin >> p)) input_guard::reject("fewer parents than announced");
        if (p < 1 || p > n) input_guard::reject("parent outside the tree");
        parents.push_back(p - 1);
        has_root = has_root || parents.back() == i;
    }
    if (!has_root) input_guard::reject("no vertex is its own parent");
    return parents;
}

// One tree of a test as read: its values and its 0-based parents.
struct TreeInput {
    std::vector<int32_t> values;
    std::vector<int32_t> parents;
    int32_t size() const { return static_cast<int32_t>(values.size()); }
};

inline TreeInput read_tree() {
    const int32_t n = read_count();
    TreeInput tree;
    tree.values = read_values(n);
    tree.parents = read_parents(n);
    return tree;
}

template <class Derived>
struct TreeBase {
    int32_t root = 0;
    // The children of vertex v are child_list[child_start[v] .. child_start[v + 1]),
    // in increasing index order.
    std::vector<int32_t> child_start;
    std::vector<int32_t> child_list;
    std::vector<int64_t> path_xor;
    std::vector<int32_t> is_leaf;
    std::vector<int32_t> value;

    void init(const std::vector<int32_t>& values, const std::vector<int32_t>& parents) {
        const int32_t N = static_cast<int32_t>(parents.size());
        value = values;
        path_xor.assign(N, 0);
        is_leaf.assign(N, 0);
        // Counting pass: the child count of p goes to child_start[p + 2], so
        // that after the prefix sums child_start[p + 1] is where p's children
        // begin, and it serves as the fill cursor that ends where they end.
        child_start.assign(size_t(N) + 2, 0);
        for (int32_t i = 0; i < N; i++) {
            if (parents[i] == i)
                root = i;
            else
                child_start[size_t(parents[i]) + 2]++;
        }
        for (size_t v = 2; v < child_start.size(); v++) child_start[v] += child_start[v - 1];
        child_list.resize(child_start[N + 1]);
        for (int32_t i = 0; i < N; i++)
            if (parents[i] != i) child_list[child_start[size_t(parents[i]) + 1]++] = i;
        child_start.pop_back();
        dfs(root, 0);
    }

    // Depth-first walk from v, children in increasing index order, on a stack
    // of its own: the depth of a tree costs heap, not call stack. A vertex's
    // path XOR is set when it is pushed; children are pushed last first, so
    // the smallest is taken next, as a recursive walk would.
    void dfs(int32_t v, int64_t acc) {
        path_xor[v] = acc ^ static_cast<int64_t>(value[v]);
        std::vector<int32_t> stack(1, v);
        while (!stack.empty()) {
            const int32_t u = stack.back();
            stack.pop_back();
            const int64_t x = path_xor[u];
            const int32_t first = child_start[u], last = child_start[u + 1];
            if (first == last) {
                static_cast<Derived*>(this)->on_leaf(u, x);
                continue;
            }
            for (int32_t i = last; i-- > first;) {
                const int32_t c = child_list[i];
                path_xor[c] = x ^ static_cast<int64_t>(value[c]);
                stack.push_back(c);
            }
        }
    }
};

}  // namespace graft
