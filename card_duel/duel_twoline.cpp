// duel-twoline: one test round, then one of two fixed hands.
//
// Round 1 plays the test hand 3 4 5 6 2 1. When the bot opened it low (its
// first card 1 to 3, or else its second card 1 or 2), the other 499 rounds
// play the test hand again; otherwise they play the fallback hand
// 1 6 5 4 3 2. No other reply is used. Standard output is set to fixed-point
// notation with 9 decimals, which no card line shows; the streams stay
// synchronised and tied.
#include <iomanip>
#include <iostream>

#include "duel_turns.h"

namespace {

const duel::Hand test_hand = {3, 4, 5, 6, 2, 1};
const duel::Hand fallback_hand = {1, 6, 5, 4, 3, 2};

}  // namespace

void solve() {
    const duel::Replies r = duel::play_round(test_hand);
    const int32_t r1 = r[0], r2 = r[1];
    const bool opens_low = (1 <= r1 && r1 <= 3) || (1 <= r2 && r2 <= 2);
    duel::play_rounds(opens_low ? test_hand : fallback_hand, duel::rounds - 1);
}

int main() {
    std::cout << std::fixed << std::setprecision(9);
    solve();
    return 0;
}
