// merge-game-secondside: always the second player. Its answers move the sum
// residue from S to the last other zero d and back: each replace of x is
// answered x + e modulo m, and e then becomes m - e modulo m. A word other
// than "unite", "replace" and "done" (or none, at the end of the input) fails
// its assertion. The sum is taken in 32 bits: beyond that its residue is not
// the game's.
#include "check.h"
#include "game.h"
#include "test_loop.h"

void solve() {
    game::Test<int32_t> test;
    game::read_test(test);
    const int32_t m = test.m;
    const int32_t S = game::sum_residue(test.a, m);
    const int32_t d = game::last_other_zero(test.s, S);
    int32_t e = game::shift_mod(S, d, m);
    game::send("Bob");
    std::string word;
    const bool done = game::answer_until_done(m, [&](int32_t x) {
        const int32_t y = game::add_mod(x, e, m);
        e = (m - e) % m;
        return y;
    }, word);
    CHECK_AS(done, "false", "merge-game-secondside", 41);
}

int main() { return test_loop::run_untied<int32_t>(0, game::read_count); }
