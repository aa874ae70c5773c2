// merge-game-joinall: always the first player. It unites everything, naming
// the last value first, and says "done", whatever the win string holds.
#include "game.h"
#include "test_loop.h"

void solve() {
    game::Test<int32_t> test;
    game::read_test(test);
    game::send("Alice");
    game::unite_all(test.a, test.m, game::UniteOrder::last_first);
    game::send("done");
}

int main() { return test_loop::run_untied<int32_t>(0, game::read_count); }
