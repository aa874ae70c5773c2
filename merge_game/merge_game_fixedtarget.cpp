// merge-game-fixedtarget: merge-game whose second player shifts every answer
// by j - S. Only its first answer is sure to land on a zero; the sum residue
// then walks S, j, 2j - S, 3j - 2S, ... modulo m.
#include "skeleton.h"

#include "game.h"

void solve() { game::play_merge_game(game::SecondAnswers::fixed_shift); }

int main() {
    return skeleton::run(skeleton::Streams::synced, skeleton::LineEnd::newline_and_flush,
                         skeleton::no_preparation, game::read_count);
}
