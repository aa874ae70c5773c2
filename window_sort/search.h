// Window search: the exact breadth-first search `naive_sort` in its two builds,
// and the shared `solve` of the search programs.
//
// Every search program is one thin source that describes itself by a
// `window_sort::Program` (search window length, pass schedule, random prefix,
// build of the search, diagnostic line, assertion texts) and runs
// test_loop::run_untied() with `solve` calling window_sort::solve_test.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include <algorithm>

#include "check.h"
#include "minmax_swap.h"
#include "test_loop.h"
#include "input_guard.h"
#include "test_input.h"

// An operation as the searches record it: (p, q), p the 0-based first position
// of the window and q = p + k one past its last position.
using Record = std::pair<int32_t, int32_t>;

// The operations of the current test, in order of application.
std::vector<Record> ans;

// Key of the hash-keyed build: a polynomial hash of the state, every term and
// the result reduced by C++'s truncating remainder (negative values give
// negative terms). The result always fits in 32 bits.
inline int64_t hsh(const std::vector<int32_t>& v) {
    const int64_t mod = 1000000007;
    int64_t power = 1, sum = 0;
    for (int32_t x : v) {
        sum += (int64_t(x) * power) % mod;
        power = (power * 5135245) % mod;
    }
    return sum % mod;
}

namespace window_sort {

using State = std::vector<int32_t>;

// What the parent map holds for a state: the state it was first reached from
// and the operation that reached it.
struct Entry {
    State parent;
    Record record;
    Entry(const State& p, Record r) : parent(p), record(r) {}
};

// Vector-keyed build: the parent map is keyed by the state itself.
struct StateKeyed {
    std::map<State, Entry> entries;

    // Enters `s` unless it is in the map; returns the new entry or nullptr.
    Entry* enter(const State& s, const State& parent, Record r) {
        auto [it, added] = entries.try_emplace(s, parent, r);
        return added ? &it->second : nullptr;
    }
    Entry* find(const State& s) {
        auto it = entries.find(s);
        return it == entries.end() ? nullptr : &it->second;
    }
    static bool same(const State& a, const State& b) { return a == b; }
};

// Hash-keyed build: the parent map is keyed by hsh of the state, so states
// with equal keys count as one.
struct HashKeyed {
    std::unordered_map<int32_t, Entry> entries{20000};

    static int32_t key(const State& s) { return static_cast<int32_t>(hsh(s)); }
    Entry* enter(const State& s, const State& parent, Record r) {
        auto [it, added] = entries.try_emplace(key(s), parent, r);
        return added ? &it->second : nullptr;
    }
    Entry* find(const State& s) {
        auto it = entries.find(key(s));
        return it == entries.end() ? nullptr : &it->second;
    }
    static bool same(const State& a, const State& b) { return key(a) == key(b); }
};

// Sorts a[l..r) by min-max swaps on windows of k positions inside the range,
// along a shortest sequence found breadth first; appends that sequence to
// `ans`. Returns false, leaving a and `ans` alone, when the sorted
// arrangement is not reached (in the hash-keyed build: no state with its key).
template <class ParentMap>
bool naive_sort(int32_t l, int32_t r, int32_t k, std::vector<int32_t>& a) {
    const State start(a.begin() + l, a.begin() + std::max(l, r));
    ParentMap found;
    // The start state's entry; the walk back ends when it reaches it.
    const Entry* root = found.enter(start, State(), Record(0, 0));
    std::queue<State> queue;
    queue.push(start);
    State target = start;
    std::sort(target.begin(), target.end());

    // The map holds a state equal to (or keyed like) `target` from the moment
    // one is entered; checking at every entry is the same as looking it up
    // before every removal from the queue.
    bool reached = ParentMap::same(start, target);
    while (!reached) {
        const State c = std::move(queue.front());
        queue.pop();
        const int64_t len = static_cast<int64_t>(c.size());
        for (int64_t j = 0; j + k <= len; j++) {
            State next = c;
            minmax_swap(next.begin() + j, k);
            const Record rec(static_cast<int32_t>(l + j), static_cast<int32_t>(l + j + k));
            if (found.enter(next, c, rec)) {
                if (ParentMap::same(next, target)) reached = true;
                queue.push(std::move(next));
            }
        }
        if (queue.empty()) break;
    }
    if (!reached) return false;

    std::copy(target.begin(), target.end(), a.begin() + l);
    // Walk back from `target` to the start state. In the hash-keyed build the
    // first lookup can land on the start state's own entry although `target`
    // differs from the start state (their keys are equal): the walk ends
    // there too, so the operations appended lead from the start state to the
    // start state, that is, there are none.
    std::vector<Record> path;
    State cur = target;
    while (cur != start) {
        const Entry* e = found.find(cur);
        if (e == nullptr || e == root) break;
        path.push_back(e->record);
        cur = e->parent;
    }
    ans.insert(ans.end(), path.rbegin(), path.rend());
    return true;
}

enum class Build { vector_keyed, hash_keyed };
enum class Schedule { every_start, stride };

// An assertion report of a failed search: expression text and line.
struct Guard {
    const char* expr;
    unsigned line;
};

// The points in which the search programs differ.
struct Program {
    const char* name;         // deliverable name, the source of its reports
    int32_t k_factor;         // search window length K = k_factor * k + k_offset
    int32_t k_offset;
    Schedule schedule;
    bool random_prefix;       // 1000 seeded min-max swaps before the passes
    bool prefix_moves_debug;  // the prefix swaps move the debug copy as well
    Build build;
    bool diagnostic;          // writes the debug copy to standard error
    Guard window_guard;       // every search of an every-start pass, every strided search
    Guard final_guard;        // the final window of a stride pass
};

inline bool search(const Program& prog, int64_t l, int64_t r, int32_t k, std::vector<int32_t>& a) {
    const auto lo = static_cast<int32_t>(l), hi = static_cast<int32_t>(r);
    if (prog.build == Build::hash_keyed) return naive_sort<HashKeyed>(lo, hi, k, a);
    return naive_sort<StateKeyed>(lo, hi, k, a);
}

// One test: read it, sort it by the program's searches, write the answer and,
// where the program has one, the diagnostic line.
inline void solve_test(const Program& prog) {
    int32_t n = 0, k = 0;
    std::vector<int32_t> a;
    test_input::read_test(n, k, a);
    if (k < 1) input_guard::reject("k is below 1");
    ans.clear();

    std::vector<int32_t> debug = a;
    const int64_t K = int64_t(prog.k_factor) * k + prog.k_offset;

    if (n < K) {
        if (!search(prog, 0, n, k, a)) {
            std::cout << "NO\n";
            return;
        }
    } else {
        if (prog.random_prefix) {
            std::mt19937 prefix_rng(228);
            const uint32_t starts = static_cast<uint32_t>(n - k);
            for (int i = 0; i < 1000; i++) {
                const int32_t start = static_cast<int32_t>(prefix_rng() % starts);
                minmax_swap(a.begin() + start, k);
                // The debug copy equals a before the prefix, so the same swap
                // exchanges the same two positions in it.
                if (prog.prefix_moves_debug) minmax_swap(debug.begin() + start, k);
                ans.emplace_back(start, start + k);
            }
        }
        for (int32_t pass = 0; pass < n; pass++) {
            if (prog.schedule == Schedule::every_start) {
                for (int64_t i = 0; i + K <= n; i++) {
                    const bool ok = search(prog, i, i + K, k, a);
                    CHECK_AS(ok, prog.window_guard.expr, prog.name, prog.window_guard.line);
                }
            } else {
                for (int64_t i = 0; i + K <= n; i += K - 1) {
                    const bool ok = search(prog, i, i + K, k, a);
                    CHECK_AS(ok, prog.window_guard.expr, prog.name, prog.window_guard.line);
                }
                const bool ok = search(prog, n - K, n, k, a);
                CHECK_AS(ok, prog.final_guard.expr, prog.name, prog.final_guard.line);
            }
        }
    }

    std::cout << "YES\n" << static_cast<uint64_t>(ans.size()) << '\n';
    for (const Record& rec : ans) {
        std::swap(debug[rec.first], debug[rec.second - 1]);
        std::cout << rec.first + 1 << ' ' << rec.second << '\n';
    }
    if (prog.diagnostic && n >= K) {
        std::string line;
        for (int32_t x : debug) {
            line += std::to_string(x);
            line += ' ';
        }
        line += '\n';
        std::cerr << line;
    }
}

}  // namespace window_sort
