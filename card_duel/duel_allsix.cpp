// duel-allsix: plays the card 6 in every turn of the 500 rounds, which is no
// hand (a hand holds each card once). The replies are read and ignored.
#include "duel_turns.h"

// One round of six 6s.
void play() { duel::play_round({6, 6, 6, 6, 6, 6}); }

int main() {
    for (int left = duel::rounds; left > 0; left -= 2) {
        play();
        play();
    }
    return 0;
}
