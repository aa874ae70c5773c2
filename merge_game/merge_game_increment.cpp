// merge-game-increment: always the second player; answers a replace of x with
// x + 1 modulo m. A word other than "unite", "replace" and "done" (or none,
// at the end of the input) fails its assertion.
#include "check.h"
#include "game.h"
#include "test_loop.h"

void solve() {
    game::Test<int32_t> test;
    game::read_test(test);
    const int32_t m = test.m;
    game::send("Bob");
    std::string word;
    const bool done =
        game::answer_until_done(m, [m](int32_t x) { return (x + 1) % m; }, word);
    CHECK_AS(done, "false", "merge-game-increment", 32);
}

int main() { return test_loop::run_untied<int32_t>(0, game::read_count); }
