// Writes one line on standard output. Given the argument "leak", it first
// drops a hundred blocks of memory that are never freed, for the address
// sanitizer's leak check to find at exit.
#include <cstdlib>
#include <cstring>
#include <iostream>

void* volatile last_block;

__attribute__((noinline)) void leak() {
    for (int i = 0; i < 100; i++) last_block = std::malloc(48);
    last_block = nullptr;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "leak") == 0) leak();
    std::cout << "answer" << std::endl;
    return 0;
}
