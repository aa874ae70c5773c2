// duel-probe: learns the bot's kind from probe rounds, then counters it.
//
// The first 100 rounds play 1 2 3 4 5 6 and score each round's replies with
// the eight pattern checks; the other 400 rounds play the counter hand of the
// slot with the first maximum count, and their replies are not used. The
// standard streams stay as they are.
#include "pattern_checks.h"

namespace {

const int probe_rounds = 100;

// Counter hand per slot.
const duel::Hand counter[pattern::slots] = {
    {2, 3, 4, 5, 6, 1},  // ascending
    {1, 6, 5, 4, 3, 2},  // descending
    {3, 4, 5, 6, 1, 2},  // low half first
    {4, 1, 2, 6, 5, 3},  // high half first
    {1, 2, 6, 5, 4, 3},  // two smallest
    {1, 2, 6, 5, 4, 3},  // two largest
    {4, 3, 5, 6, 1, 2},  // three smallest
    {1, 2, 6, 5, 4, 3},  // slot 7: check8 wins only after replies that are no hands
};

}  // namespace

int main() {
    pattern::Counts count{};
    for (int round = 0; round < probe_rounds; round++) pattern::probe_round(pattern::by_number, count);
    duel::play_rounds(counter[pattern::first_maximum(count)], duel::rounds - probe_rounds);
    return 0;
}
