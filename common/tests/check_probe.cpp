// Fails a check reported as if it stood at line 38 of a source named "probe".
#include "check.h"

#include <iostream>

int main() {
    int x = 0;
    std::cin >> x;
    std::cout << "before" << std::endl;
    CHECK_AS(x == 1, "x == 1", "probe", 38);
    std::cout << "after" << std::endl;
    return 0;
}
