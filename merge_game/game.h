// The unite-and-replace game as the players see it: reading a test, the sum
// residue and the zeros of the win string, merge-game's side rule, the first
// player's unite step, the second player's word loop, and merge-game's whole
// play. The players differ in the width of their numbers, the order in which
// they name the two united values, the answer they give to a replace and what
// they do with an unknown word; those are the parameters here.
//
// Every line a player writes ends with a newline and is flushed at once,
// before the player reads again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>
#include "input_guard.h"

namespace game {

// Writes the parts as one line, then a newline and a flush.
template <class... Parts>
void send(const Parts&... parts) {
    (std::cout << ... << parts) << std::endl;
}

// The input has ended where the peer could still have spoken (before a test,
// before an answer, inside the second player's loop): nothing more can come
// and the run is over. The output is flushed and the program ends with status
// 0 at once, without waiting for the tests the count still promised.
[[noreturn]] inline void input_ended() {
    std::cout.flush();
    std::exit(0);
}

// Reads the test count as the frames do (a count that is no number or beyond
// 32 bits is left to them), but a count that is not its whole token (0x1,
// 1e3, 1x) is refused.
inline void read_count(int32_t& t) {
    std::cin >> t;
    if (input_guard::number_goes_on()) input_guard::reject("the test count is not a whole number");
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
// the test, the run ends (input_ended). A test that cannot be played safely
// (n or m below 1, a value outside 0 .. m - 1, a win string of another length
// than m, a test cut short) stops the program through input_guard::reject(),
// and so does a number that is not a whole token (2x, 1e3).
template <class Int>
void read_test(Test<Int>& test) {
    if (!input_guard::read_whole_unless_ended(test.n, "a test must start with n")) input_ended();
    test.m = input_guard::read_whole<Int>("m is missing or no number");
    if (test.n < 1) input_guard::reject("n must be at least 1");
    if (test.m < 1) input_guard::reject("m must be at least 1");
    test.a.clear();
    test.a.reserve(static_cast<size_t>(std::min<int64_t>(test.n, int64_t(1) << 20)));
    for (Int i = 0; i < test.n; i++) {
        const Int v = input_guard::read_whole<Int>("a value is missing or no number");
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

// (x + y) mod m for residues x and y, without leaving Int's range.
template <class Int>
Int add_mod(Int x, Int y, Int m) {
    return x >= m - y ? x - (m - y) : x + y;
}

// The shift that moves residue `from` to residue `to`: (to - from) mod m.
template <class Int>
Int shift_mod(Int from, Int to, Int m) {
    return to >= from ? to - from : to - from + m;
}

// S: the sum of the values, taken in Int's width, reduced by signed remainder
// modulo m. A sum beyond Int's range wraps around (two's complement); its
// residue is then not the game's, and a negative one is moved into 0 .. m - 1
// so that S is always a position of the win string.
template <class Int>
Int sum_residue(const std::vector<Int>& a, Int m) {
    using Bits = std::make_unsigned_t<Int>;
    Bits total = 0;
    for (Int v : a) total += static_cast<Bits>(v);
    const Int S = static_cast<Int>(total) % m;
    return S < 0 ? S + m : S;
}

// merge-game's side rule: the first player wins when s[S] is '1', or when S
// is the only '0' and a replace can be answered at all (m > 1).
template <class Int>
bool first_player_wins(const std::string& s, Int S, int64_t Z, Int m) {
    return s[S] == '1' || (s[S] == '0' && Z == 1 && m > 1);
}

// j: the smallest position other than S whose character is not '1'; S itself
// when the win string has no such position.
template <class Int>
Int alternate_zero(const std::string& s, Int S) {
    for (size_t j = 0; j < s.size(); j++)
        if (s[j] != '1' && static_cast<Int>(j) != S) return static_cast<Int>(j);
    return S;
}

// d: the largest position other than S whose character is '0'; 0 when the
// win string has no such position.
template <class Int>
Int last_other_zero(const std::string& s, Int S) {
    for (size_t i = s.size(); i-- > 0;)
        if (s[i] == '0' && static_cast<Int>(i) != S) return static_cast<Int>(i);
    return 0;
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
        before_last = add_mod(before_last, last, m);
        a.pop_back();
    }
    return a.front();
}

// Reads the second player's answer to a replace, which this player ignores.
// When the input has ended instead, the test goes on without it.
template <class Int>
void ignore_answer() {
    Int answer;
    input_guard::read_whole_unless_ended(answer, "an answer must be a number");
}

// Reads the second player's answer to a replace where the player goes on with
// it as a residue: one that is no number in 0 .. m - 1 is refused. Returns
// false when the input has ended instead.
template <class Int>
bool read_residue_answer(Int& answer, Int m) {
    const char* const not_a_residue = "an answer is not a number in 0 .. m - 1";
    if (!input_guard::read_whole_unless_ended(answer, not_a_residue)) return false;
    if (answer < 0 || answer >= m) input_guard::reject(not_a_residue);
    return true;
}

// The second player's side of a test: reads words until "done" (returns
// true) or a word other than the three (returns false with that word in
// `word`). "unite" has two numbers after it, which are read and dropped;
// "replace" has the value x after it, a residue modulo m, answered with one
// line holding answer(x). When the input ends, also before a number that
// should follow a word, `word` comes back empty. A replaced value that is no
// number in 0 .. m - 1 (one beyond Int's range or not a whole token included)
// is refused: the answers are computed for residues only. So is a united
// value that is no number.
template <class Int, class Answer>
bool answer_until_done(Int m, Answer answer, std::string& word) {
    const char* const not_a_residue = "a replaced value is not a number in 0 .. m - 1";
    for (;;) {
        word.clear();
        if (!(std::cin >> word)) return false;
        if (word == "done") return true;
        if (word == "unite") {
            Int x, y;
            if (!input_guard::read_whole_unless_ended(x, "a united value is not a number") ||
                !input_guard::read_whole_unless_ended(y, "a united value is not a number")) {
                word.clear();
                return false;
            }
        } else if (word == "replace") {
            Int x;
            if (!input_guard::read_whole_unless_ended(x, not_a_residue)) {
                word.clear();
                return false;
            }
            if (x < 0 || x >= m) input_guard::reject(not_a_residue);
            send(answer(x));
        } else {
            return false;
        }
    }
}

// The second player's loop of merge-game and the players that follow it:
// words other than the three are skipped; when the input ends the run ends
// (input_ended).
template <class Int, class Answer>
void answer_skipping_other_words(Int m, Answer answer) {
    std::string word;
    while (!answer_until_done(m, answer, word))
        if (word.empty()) input_ended();
}

// How merge-game's second player answers a replace of x.
enum class SecondAnswers {
    // Moves the sum residue from S to j, and back with the next answer.
    alternating,
    // Shifts every answer by j - S, so the sum residue walks S, j, 2j - S, ...
    fixed_shift,
};

// One test of merge-game's play in 64-bit numbers: reads the test, takes the
// side of its rule and plays it. Unites keep the sum residue S of the
// position, and a replace lets the second player move it to any residue but
// S. So the first player wins exactly when s[S] is '1' (unite everything,
// then "done"), or when S is the only '0' and m > 1 (unite everything, replace
// the last value, "done"). Otherwise the second player keeps the sum residue
// on zeros by moving it from S to another zero j and back; it writes "S j" on
// standard error after its side line.
inline void play_merge_game(SecondAnswers answers) {
    Test<int64_t> test;
    read_test(test);
    const int64_t m = test.m;
    const std::string& s = test.s;
    const int64_t S = sum_residue(test.a, m);

    if (first_player_wins(s, S, zero_count(s), m)) {
        send("Alice");
        const int64_t last = unite_all(test.a, m, UniteOrder::second_to_last_first);
        if (s[S] == '0') {
            send("replace ", last);
            ignore_answer<int64_t>();
        }
        send("done");
        return;
    }

    send("Bob");
    const int64_t j = alternate_zero(s, S);
    std::cerr << S << ' ' << j << std::endl;
    const int64_t forth = shift_mod(S, j, m), back = shift_mod(j, S, m);
    bool at_S = true;
    answer_skipping_other_words(m, [&](int64_t x) {
        if (answers == SecondAnswers::fixed_shift) return add_mod(x, forth, m);
        const int64_t y = add_mod(x, at_S ? forth : back, m);
        at_S = !at_S;
        return y;
    });
}

}  // namespace game
