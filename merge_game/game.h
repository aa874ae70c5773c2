// The unite-and-replace game as the players see it: reading a test, the sum
// residue and the zeros of the win string, the first player's unite step and
// the second player's word loop. The players differ in the width of their
// numbers, the order in which they name the two united values, the answer
// they give to a replace and what they do with an unknown word; those are the
// parameters here.
//
// Every line a player writes ends with a newline and is flushed at once,
// before the player reads again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>
#include "input_guard.h"

namespace game {

// Writes the parts as one line, then a newline and a flush.
template <class... Parts>
void send(const Parts&... parts) {
    (std::cout << ... << parts) << std::endl;
}

// A read from the peer has failed. When the input has ended, nothing more can
// come and the run is over: the output is flushed and the program ends with
// status 0 at once, without waiting for the tests the count still promised.
// Any other failure (a token that is no number) is refused.
[[noreturn]] inline void read_failed(const char* what) {
    if (std::cin.eof()) {
        std::cout.flush();
        std::exit(0);
    }
    input_guard::reject(what);
}

// One test: n values, residues modulo m, and the win string of m characters
// ('1' at position v when the sum residue v wins for the first player).
template <class Int>
struct Test {
    Int n = 0;
    Int m = 0;
    std::vector<Int> a;
    std::string s;
};

// Reads n, m, the values and the win string. When the input has ended before
// the test, the run ends (read_failed). A test that cannot be played safely
// (n or m below 1, a value outside 0 .. m - 1, a win string of another length
// than m, a test cut short) stops the program through input_guard::reject().
template <class Int>
void read_test(Test<Int>& test) {
    if (!(std::cin >> test.n)) read_failed("a test must start with n");
    if (!(std::cin >> test.m)) input_guard::reject("m is missing");
    if (test.n < 1) input_guard::reject("n must be at least 1");
    if (test.m < 1) input_guard::reject("m must be at least 1");
    test.a.clear();
    test.a.reserve(static_cast<size_t>(std::min<int64_t>(test.n, int64_t(1) << 20)));
    for (Int i = 0; i < test.n; i++) {
        Int v;
        if (!(std::cin >> v)) input_guard::reject("a value is missing");
        if (v < 0 || v >= test.m) input_guard::reject("a value is outside 0 .. m - 1");
        test.a.push_back(v);
    }
    if (!(std::cin >> test.s)) input_guard::reject("the win string is missing");
    if (static_cast<int64_t>(test.s.size()) != static_cast<int64_t>(test.m))
        input_guard::reject("the win string must hold m characters");
}

// Z: the number of '0' characters of the win string.
inline int64_t zero_count(const std::string& s) {
    return std::count(s.begin(), s.end(), '0');
}

// S: the sum of the values, reduced modulo m.
template <class Int>
Int sum_residue(const std::vector<Int>& a, Int m) {
    Int total = 0;
    for (Int v : a) total += v;
    return total % m;
}

// j: the smallest position other than S whose character is not '1'; S itself
// when the win string has no such position.
template <class Int>
Int alternate_zero(const std::string& s, Int S) {
    for (size_t j = 0; j < s.size(); j++)
        if (s[j] != '1' && static_cast<Int>(j) != S) return static_cast<Int>(j);
    return S;
}

// Which of the last two values a unite line names first.
enum class UniteOrder {
    second_to_last_first,
    last_first,
};

// The unite step: while more than one value is left, unites the last two
// (one "unite" line) and puts their sum modulo m in their place at the end.
// Returns the value left.
template <class Int>
Int unite_all(std::vector<Int>& a, Int m, UniteOrder order) {
    while (a.size() > 1) {
        Int& before_last = a[a.size() - 2];
        const Int last = a.back();
        if (order == UniteOrder::second_to_last_first)
            send("unite ", before_last, ' ', last);
        else
            send("unite ", last, ' ', before_last);
        before_last = (before_last + last) % m;
        a.pop_back();
    }
    return a.front();
}

// The second player's side of a test: reads words until "done". "unite" has
// two numbers after it, which are read and dropped; "replace" has the value x
// after it, answered with one line holding answer(x). Any other word goes to
// other_word, and so does the empty word when a read has failed (the input
// has ended), after which the test is over.
template <class Int, class Answer, class OtherWord>
void second_player_loop(Answer answer, OtherWord other_word) {
    std::string word;
    for (;;) {
        word.clear();
        const bool got = static_cast<bool>(std::cin >> word);
        if (got && word == "done") return;
        if (got && word == "unite") {
            Int x, y;
            std::cin >> x >> y;
            continue;
        }
        if (got && word == "replace") {
            Int x;
            if (std::cin >> x) send(answer(x));
            continue;
        }
        other_word(word);
        if (!got) return;
    }
}

}  // namespace game
