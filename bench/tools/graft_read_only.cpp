// Reads the tokens of a tree graft input with graft-exact's stream set-up
// (synchronised streams) and does nothing else: the floor for its time.
#include <cstdint>
#include <iostream>

int main() {
    int32_t t = 0, x = 0;
    int64_t sum = 0;
    std::cin >> t;
    for (int32_t i = 0; i < t; i++)
        for (int tree = 0; tree < 2; tree++) {
            int32_t n = 0;
            std::cin >> n;
            for (int32_t j = 0; j < 2 * n; j++) std::cin >> x, sum += x;
        }
    std::cout << sum % 2 << '\n';
}
