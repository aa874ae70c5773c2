// Prints the order in which graft-sampled visits the candidates of trees with
// n and m vertices, as "(vertex, side)" pairs.
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "seeded_shuffle.h"

int main() {
    int32_t n = 0, m = 0;
    std::cin >> n >> m;
    std::vector<std::pair<int32_t, int32_t>> c;
    for (int32_t v = 0; v < n; v++) c.push_back({v, 0});
    for (int32_t v = 0; v < m; v++) c.push_back({v, 1});
    std::mt19937 gen(911);
    graft::seeded_shuffle(c, gen);
    for (auto& [v, s] : c) std::cout << "(" << v << ", " << s << ") ";
    std::cout << "\n";
}
