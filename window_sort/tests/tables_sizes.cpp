// Test helper: runs window-tables' start-up with no tests, then prints the
// size of every table pr[n][k], one line "n k size" per pair, n and k from 1
// to 7.
#include <cstdio>

#define main window_tables_main
#include "window_tables.cpp"
#undef main

int main() {
    window_tables_main();  // builds the tables; standard input holds no test
    for (int n = 1; n <= 7; n++)
        for (int k = 1; k <= 7; k++) std::printf("%d %d %zu\n", n, k, pr[n][k].size());
    return 0;
}
