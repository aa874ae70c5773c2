// duel-bayes: the reference card duel player.
//
// The hidden bot is taken to be one of eight kinds, each of which plays a hand
// drawn uniformly from its own set of hands. The player keeps a posterior
// probability per kind, updates it by Bayes' rule after every round, and
// before each round plays the hand with the largest expected chance of winning
// the round, counting only the kinds whose posterior is at least 1e-4. Once a
// single kind is left, the hand chosen in that round is kept for the rest of
// the game. After the game the number of won rounds goes to standard error.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <vector>

#include "check.h"

using std::vector;

const int F = 720;  // hands: the permutations of 1..6

vector<int32_t> perm_ord[F];        // hand index -> hand
std::map<vector<int32_t>, int32_t> perm_pos;  // hand -> hand index
int32_t game[F][F];                 // round score of hand p against hand r
double bot_prob[8][F];              // probability that kind k plays hand l
int32_t wins = 0;

namespace {

const int rounds = 500;
const int cards = 6;
const double cut_off = 1e-4;

// Index of a hand in perm_pos; a list that is no hand is entered with index 0.
int32_t hand_index(const vector<int32_t>& hand) { return perm_pos[hand]; }

vector<int32_t> mirror(vector<int32_t> hand) {
    for (int32_t& c : hand) c = 7 - c;
    return hand;
}

}  // namespace

void precalc_bots() {
    vector<int32_t> p = {1, 2, 3, 4, 5, 6};
    int pos = 0;
    do {
        perm_ord[pos] = p;
        perm_pos[p] = pos;
        pos++;
    } while (std::next_permutation(p.begin(), p.end()));
    CHECK_AS(pos == F, "pos == F", "duel-bayes", 50);

    // Ascending and descending.
    bot_prob[0][hand_index({1, 2, 3, 4, 5, 6})] = 1.0;
    bot_prob[1][hand_index({6, 5, 4, 3, 2, 1})] = 1.0;

    // Low half first, high half first.
    vector<int32_t> a = {1, 2, 3};
    do {
        vector<int32_t> b = {4, 5, 6};
        do {
            vector<int32_t> low_high = a, high_low = b;
            low_high.insert(low_high.end(), b.begin(), b.end());
            high_low.insert(high_low.end(), a.begin(), a.end());
            bot_prob[2][hand_index(low_high)] = 1.0 / 36;
            bot_prob[3][hand_index(high_low)] = 1.0 / 36;
        } while (std::next_permutation(b.begin(), b.end()));
    } while (std::next_permutation(a.begin(), a.end()));

    // One of the two smallest cards left, five times; the mirror for the largest.
    for (int mask = 31; mask >= 0; mask--) {
        vector<int32_t> pool = {1, 2, 3, 4, 5, 6};  // kept smallest first
        vector<int32_t> hand;
        for (int i = 0; i < 5; i++) {
            const bool smaller = (mask >> i) & 1;
            hand.push_back(pool[smaller ? 0 : 1]);
            pool.erase(pool.begin() + (smaller ? 0 : 1));
        }
        hand.push_back(pool[0]);
        bot_prob[4][hand_index(hand)] = 1.0 / 32;
        bot_prob[5][hand_index(mirror(hand))] = 1.0 / 32;
    }

    // One of the three smallest cards left, four times, then the last two in
    // either order; the mirror for the largest.
    for (int d0 = 0; d0 < 3; d0++)
        for (int d1 = 0; d1 < 3; d1++)
            for (int d2 = 0; d2 < 3; d2++)
                for (int d3 = 0; d3 < 3; d3++)
                    for (int f = 0; f < 2; f++) {
                        const int place[4] = {d0, d1, d2, d3};
                        vector<int32_t> pool = {1, 2, 3, 4, 5, 6};
                        vector<int32_t> hand;
                        for (int s = 0; s < 4; s++) {
                            hand.push_back(pool[place[s]]);
                            pool.erase(pool.begin() + place[s]);
                        }
                        if (f == 0) {
                            hand.push_back(pool[1]);
                            hand.push_back(pool[0]);
                        } else {
                            hand.push_back(pool[0]);
                            hand.push_back(pool[1]);
                        }
                        bot_prob[6][hand_index(hand)] = 1.0 / 162;
                        bot_prob[7][hand_index(mirror(hand))] = 1.0 / 162;
                    }
}

void precalc_game() {
    for (int p = 0; p < F; p++)
        for (int r = 0; r < F; r++) {
            int32_t score = 0;
            for (int i = 0; i < cards; i++) {
                if (perm_ord[p][i] > perm_ord[r][i]) score++;
                if (perm_ord[p][i] < perm_ord[r][i]) score--;
            }
            game[p][r] = score;
        }
}

// win_prob[k][j]: the chance that hand j wins a round against kind k, the sum
// of bot_prob[k][l] over the hands l that j beats, added in increasing l. It
// does not depend on the beliefs, so it is computed once.
double win_prob[8][F];

void precalc_win_prob() {
    for (int k = 0; k < 8; k++)
        for (int j = 0; j < F; j++) {
            double win = 0.0;
            for (int l = 0; l < F; l++)
                if (game[j][l] >= 1) win += bot_prob[k][l];
            win_prob[k][j] = win;
        }
}

namespace interact {

// Plays hand j for one round and returns the hand index of the replies.
int ask(int j) {
    const vector<int32_t> hand = perm_ord[j];
    vector<int32_t> reply(cards, 0);
    for (int i = 0; i < cards; i++) {
        std::cout << hand[i] << '\n' << std::flush;
        // Once a read has failed (end of input, a token that is no number)
        // every later read fails too; the reply then stays 0.
        int32_t card = 0;
        if (std::cin >> card) reply[i] = card;
    }
    const int32_t index = hand_index(reply);
    if (game[j][index] >= 1) wins++;
    return index;
}

}  // namespace interact

// An offline bot of a chosen kind, for trying the player without an
// interactor. The live game never uses it.
namespace local_bot {

std::mt19937 rng(1337228);
int bot_id = 0;
bool verbose = false;

// A hand of kind bot_id, drawn uniformly from the hands the kind can play.
int move() {
    vector<int> support;
    for (int l = 0; l < F; l++)
        if (bot_prob[bot_id][l] > 0) support.push_back(l);
    return support[std::uniform_int_distribution<int>(0, int(support.size()) - 1)(rng)];
}

int ask(int j) {
    const int r = move();
    if (game[j][r] >= 1) wins++;
    if (verbose) std::cerr << "hand " << j << " against " << r << ": " << game[j][r] << '\n';
    return r;
}

}  // namespace local_bot

int ask(int j) { return interact::ask(j); }

void solve() {
    precalc_bots();
    precalc_game();
    precalc_win_prob();

    double posterior[8];
    std::fill(posterior, posterior + 8, 0.125);
    int32_t current = 0;
    bool lock = false;

    for (int round = 0; round < rounds; round++) {
        if (!lock) {
            double best = 0.0;
            int count = 0;
            for (int j = 0; j < F; j++) {
                double value = 0.0;
                for (int k = 0; k < 8; k++) {
                    if (posterior[k] < cut_off) continue;
                    count++;
                    value += posterior[k] * win_prob[k][j];
                }
                if (value > best) {
                    current = j;
                    best = value;
                }
            }
            // count grows by F for every kind at or above the cut-off.
            if (count == F) lock = true;
        }

        const int32_t index = interact::ask(current);

        double product[8];
        double total = 0.0;
        for (int k = 0; k < 8; k++) {
            product[k] = posterior[k] * bot_prob[k][index];
            total += product[k];
        }
        // Replies that no kind still in play can give leave the beliefs as
        // they were (dividing by 0 would poison them for the rest of the game).
        if (total != 0.0)
            for (int k = 0; k < 8; k++) posterior[k] = product[k] / total;
    }

    std::cerr << "total wins: " << wins << '\n' << std::flush;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}
