// merge-game: the reference player of the unite-and-replace game. It takes
// the side that wins and plays it out: as the second player its answers move
// the sum residue from S to the smallest other zero j and back, so it never
// leaves the zeros.
#include "skeleton.h"

#include "game.h"

void solve() { game::play_merge_game(game::SecondAnswers::alternating); }

int main() {
    return skeleton::run(skeleton::Streams::synced, skeleton::LineEnd::newline_and_flush,
                         skeleton::no_preparation, game::read_count);
}
