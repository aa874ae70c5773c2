// The exchange of the card duel players that keep the standard streams as
// they are (synchronised, standard input tied to standard output): every card
// goes out as a line of its own with a flush, then one reply is read.
#pragma once

#include <array>
#include <cstdint>
#include <iostream>
#include <vector>

namespace duel {

const int rounds = 500;
const int cards = 6;  // turns per round

using Hand = std::array<int32_t, cards>;  // a side's cards of one round, in turn order
using Replies = std::vector<int32_t>;     // the bot's cards read in one round, in turn order

// What a reply whose read failed (end of input, a token that is no 32-bit
// integer) counts as: no card, so every pattern check rejects a round that
// holds it and no range test on a reply takes it for a low card. Once a read
// has failed, every later read fails at once, and the game goes on to its
// last card line all the same.
const int32_t no_reply = 0;

// One turn: the card, a newline and a flush; then the bot's card.
inline int32_t turn(int32_t card) {
    std::cout << card << '\n' << std::flush;
    int32_t reply;
    if (std::cin >> reply) return reply;
    return no_reply;
}

// Plays one round of `hand` and returns the six replies.
inline Replies play_round(const Hand& hand) {
    Replies replies;
    for (int32_t card : hand) replies.push_back(turn(card));
    return replies;
}

// Plays `hand` in each of `count` rounds, ignoring the replies.
inline void play_rounds(const Hand& hand, int count) {
    for (int round = 0; round < count; round++) play_round(hand);
}

}  // namespace duel
