// merge-game: the reference player of the unite-and-replace game. It takes
// the side that wins and plays it out.
//
// Unites keep the sum residue S of the position, and a replace lets the second
// player move it to any residue but S. So the first player wins exactly when
// s[S] is '1' (unite everything, then "done"), or when S is the only '0' and
// a replace can be answered at all, that is m > 1 (unite everything, replace
// the last value, "done"). Otherwise the second player keeps the sum residue
// on zeros: its answers move it from S to another zero j and back.
#include "skeleton.h"

#include "game.h"

void solve() {
    game::Test<int64_t> test;
    game::read_test(test);
    const int64_t m = test.m;
    const std::string& s = test.s;
    const int64_t Z = game::zero_count(s);
    const int64_t S = game::sum_residue(test.a, m);

    if (s[S] == '1' || (s[S] == '0' && Z == 1 && m > 1)) {
        game::send("Alice");
        const int64_t last = game::unite_all(test.a, m, game::UniteOrder::second_to_last_first);
        if (s[S] == '0') {
            game::send("replace ", last);
            int64_t answer;
            std::cin >> answer;
        }
        game::send("done");
        return;
    }

    game::send("Bob");
    const int64_t j = game::alternate_zero(s, S);
    std::cerr << S << ' ' << j << std::endl;
    int64_t current = S;
    game::second_player_loop<int64_t>(
        [&](int64_t x) {
            int64_t y;
            if (current == S) {
                y = (x + j - S + m) % m;
                current = j;
            } else {
                y = (x + S - j + m) % m;
                current = S;
            }
            return y;
        },
        [](const std::string& word) {
            // Unknown words are skipped; a failed read ends the run.
            if (word.empty()) game::read_failed("unite and replace need numbers");
        });
}

int main() {
    return skeleton::run(skeleton::Streams::synced, skeleton::LineEnd::newline_and_flush);
}
