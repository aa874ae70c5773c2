// Writes one tree graft test file: three tests, each two random paths of 30000
// vertices with unit values, vertex 30000 of the second path holding 10^9.
#include <cstdint>
#include <iostream>
#include <numeric>
#include <vector>

#include "testlib.h"

static void write_list(const std::vector<int32_t>& values) {
    for (size_t i = 0; i < values.size(); i++) {
        if (i) std::cout << ' ';
        std::cout << values[i];
    }
    std::cout << std::endl;
}

// Writes the 1-based parent line of a random path on n vertices.
static void make_bamboo(int32_t n) {
    std::vector<int32_t> parent(n), order(n);
    std::iota(order.begin(), order.end(), 0);
    shuffle(order.begin(), order.end());
    if (n > 0) parent[order[0]] = order[0] + 1;
    for (int32_t i = 1; i < n; i++) parent[order[i]] = order[i - 1] + 1;
    write_list(parent);
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    std::cout << 3 << std::endl;
    for (int test = 0; test < 3; test++) {
        std::cout << 30000 << std::endl;
        write_list(std::vector<int32_t>(30000, 1));
        make_bamboo(30000);
        std::cout << 30000 << std::endl;
        std::vector<int32_t> values(30000, 1);
        values.back() = 1000000000;
        write_list(values);
        make_bamboo(30000);
    }
    return 0;
}
