// duel-probe-short: duel-probe with 30 probe rounds and a ninth check.
//
// The 30 probe rounds are scored with slot 7 checked for three-largest hands
// (check9). When slot 7 has the first maximum, the probe rounds are scored
// again with check8 in slot 7, and the counter hand comes from a second
// table. The other 470 rounds play the counter hand; their replies are not
// used. The standard streams stay as they are.
#include "pattern_checks.h"

namespace {

const int probe_rounds = 30;

// Counter hands of slots 0 to 6; slot 7 always leads to the second scoring.
const duel::Hand first_counter[pattern::slots - 1] = {
    {2, 3, 4, 5, 6, 1},  // ascending
    {1, 6, 5, 4, 3, 2},  // descending
    {3, 4, 5, 6, 1, 2},  // low half first
    {1, 2, 6, 5, 4, 3},  // high half first
    {3, 4, 5, 6, 1, 2},  // two smallest
    {1, 2, 6, 5, 4, 3},  // two largest
    {4, 3, 5, 6, 1, 2},  // three smallest
};

// Counter hands after the second scoring.
const duel::Hand second_counter[pattern::slots] = {
    {2, 3, 4, 5, 6, 1},  // ascending
    {1, 6, 5, 4, 3, 2},  // descending
    {3, 2, 1, 6, 5, 4},  // low half first
    {6, 5, 4, 3, 2, 1},  // high half first
    {3, 4, 5, 6, 1, 2},  // two smallest
    {1, 2, 6, 5, 4, 3},  // two largest
    {3, 4, 5, 6, 1, 2},  // three smallest
    // Slot 7 wins the second scoring only after replies that are no hands.
    // It is named for three-largest bots, and no hand wins more rounds
    // against them: 108 of their 162 hands, as every hand 1 6 5 x x x does.
    // Of those, 1 6 5 4 2 3 and 1 6 5 4 3 2 also beat the most two-largest
    // hands (31 of 32), the valid hands check8 accepts; the latter is the
    // descending row already, so this row shows in a game as its own.
    {1, 6, 5, 4, 2, 3},
};

}  // namespace

int main() {
    pattern::Checks first_checks = pattern::by_number;
    first_checks[7] = check9;

    pattern::Counts count{};
    std::vector<Replies> history;
    for (int round = 0; round < probe_rounds; round++)
        history.push_back(pattern::probe_round(first_checks, count));

    duel::Hand hand;
    const int f = pattern::first_maximum(count);
    if (f != 7) {
        hand = first_counter[f];
    } else {
        count.fill(0);
        for (const Replies& replies : history) pattern::score(pattern::by_number, replies, count);
        hand = second_counter[pattern::first_maximum(count)];
    }
    duel::play_rounds(hand, duel::rounds - probe_rounds);
    return 0;
}
