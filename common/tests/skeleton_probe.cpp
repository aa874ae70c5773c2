// A minimal skeleton program: each test reads one number and prints its double.
// With a first test value of -1 it sleeps 30 ms so that the timing line shows time.
#include "skeleton.h"

#include <thread>

void solve() {
    int64_t x = 0;
    std::cin >> x;
    if (x == -1) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::cout << 2 * x << '\n';
}

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
