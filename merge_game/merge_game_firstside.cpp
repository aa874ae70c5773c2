// merge-game-firstside: always the first player. It unites everything, naming
// the last value first, and then:
//   - s[S] is '1': "done";
//   - s holds exactly m - 1 ones: replaces the value left once, then "done"
//     (the answer is read and not used);
//   - otherwise: replaces the value while it sits on a '0', taking each answer
//     as the new value, then "done".
// The sum is taken in 32 bits: beyond that its residue is not the game's.
#include <algorithm>

#include "game.h"
#include "test_loop.h"

void solve() {
    game::Test<int32_t> test;
    game::read_test(test);
    const int32_t m = test.m;
    const std::string& s = test.s;
    game::send("Alice");
    const int32_t S = game::sum_residue(test.a, m);
    int32_t v = game::unite_all(test.a, m, game::UniteOrder::last_first);
    if (s[S] == '1') {
        // nothing more than the unites
    } else if (std::count(s.begin(), s.end(), '1') == m - 1) {
        game::send("replace ", v);
        int32_t answer;
        game::read_residue_answer(answer, m);
    } else {
        // Each answer becomes a position of the win string.
        while (s[v] == '0') {
            game::send("replace ", v);
            if (!game::read_residue_answer(v, m)) game::input_ended();
        }
    }
    game::send("done");
}

int main() { return test_loop::run_untied<int32_t>(0, game::read_count); }
