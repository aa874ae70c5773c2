// The pattern checks of the probe players and the scoring of probe rounds.
//
// A probe round plays 1 2 3 4 5 6 and reads the bot's six cards (the reply
// list). Each of the eight pattern slots, one per bot kind, has a check that
// tells whether the reply list looks like a hand of that kind; a slot's match
// count is the number of probe rounds its check accepted, and the slot with
// the first maximum count chooses the counter hand. No check trusts the
// replies to be cards: a value outside 1 to 6 is rejected by every check.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "duel_turns.h"

using duel::Replies;

namespace pattern {

// Checks 5 to 9 walk the replies against a list of the cards 1 to 6, in
// ascending or descending order. Each reply must equal one of the first
// `width` cards still listed (fewer when fewer are left), else the list is
// rejected at once. A match removes the matched card; with
// `third_drops_second`, a match with the third listed card removes the second
// listed card instead, so the matched card stays listed.
inline bool walk(const Replies& replies, bool descending, size_t width, bool third_drops_second) {
    std::vector<int32_t> listed = {1, 2, 3, 4, 5, 6};
    if (descending) std::reverse(listed.begin(), listed.end());
    for (int32_t reply : replies) {
        const size_t places = std::min(width, listed.size());
        size_t place = 0;
        while (place < places && listed[place] != reply) place++;
        if (place == places) return false;
        if (third_drops_second && place == 2) place = 1;
        listed.erase(listed.begin() + place);
    }
    return true;
}

const Replies ascending = {1, 2, 3, 4, 5, 6};
const Replies descending = {6, 5, 4, 3, 2, 1};

// The first three replies and the rest, each part sorted by `order`.
template <class Order>
Replies halves_sorted(Replies r, Order order) {
    const auto half = r.begin() + std::min<size_t>(3, r.size());
    std::sort(r.begin(), half, order);
    std::sort(half, r.end(), order);
    return r;
}

}  // namespace pattern

// Slot 0, ascending.
inline bool check1(Replies r) { return r == pattern::ascending; }
// Slot 1, descending.
inline bool check2(Replies r) { return r == pattern::descending; }
// Slot 2, low half first.
inline bool check3(Replies r) { return pattern::halves_sorted(r, std::less<int32_t>()) == pattern::ascending; }
// Slot 3, high half first.
inline bool check4(Replies r) { return pattern::halves_sorted(r, std::greater<int32_t>()) == pattern::descending; }
// Slot 4, two smallest.
inline bool check5(Replies r) { return pattern::walk(r, false, 2, false); }
// Slot 5, two largest.
inline bool check6(Replies r) { return pattern::walk(r, true, 2, false); }
// Slot 6, three smallest.
inline bool check7(Replies r) { return pattern::walk(r, false, 3, false); }
// Slot 7 as duel-probe scores it: among hands it accepts the two-largest ones
// only, and it may accept a list with a repeated card.
inline bool check8(Replies r) { return pattern::walk(r, true, 3, true); }
// Slot 7 in the first scoring of duel-probe-short: three largest.
inline bool check9(Replies r) { return pattern::walk(r, true, 3, false); }

namespace pattern {

const int slots = 8;  // slot s is named for bot kind s

using Check = bool (*)(Replies);
using Checks = std::array<Check, slots>;
using Counts = std::array<int32_t, slots>;

// Slot s scored by check s + 1.
const Checks by_number = {check1, check2, check3, check4, check5, check6, check7, check8};

const duel::Hand probe_hand = {1, 2, 3, 4, 5, 6};

// Adds 1 to the count of every slot whose check accepts the reply list.
inline void score(const Checks& checks, const Replies& replies, Counts& count) {
    for (int s = 0; s < slots; s++)
        if (checks[s](replies)) count[s]++;
}

// Plays one probe round, scores it and returns its reply list.
inline Replies probe_round(const Checks& checks, Counts& count) {
    Replies replies = duel::play_round(probe_hand);
    score(checks, replies, count);
    return replies;
}

// The slot of the largest count; a tie goes to the lowest slot.
inline int first_maximum(const Counts& count) {
    int f = 0;
    for (int s = 0; s < slots; s++)
        if (count[s] > count[f]) f = s;
    return f;
}

}  // namespace pattern
