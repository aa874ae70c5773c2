// merge-game-quickdone: takes merge-game's side, but as the first player says
// "done" at once, and as the second player answers a replace of x with
// x + 1 modulo m. Nothing on standard error.
#include "game.h"
#include "test_loop.h"

void solve() {
    game::Test<int64_t> test;
    game::read_test(test);
    const int64_t m = test.m;
    const int64_t S = game::sum_residue(test.a, m);
    if (game::first_player_wins(test.s, S, game::zero_count(test.s), m)) {
        game::send("Alice");
        game::send("done");
        return;
    }
    game::send("Bob");
    game::answer_skipping_other_words(m, [m](int64_t x) { return (x + 1) % m; });
}

// Streams left synchronised and tied. A test count that cannot be read runs
// no test.
int main() { return test_loop::run_synced(game::read_count); }
