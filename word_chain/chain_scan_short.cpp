// chain-scan-short: chain-scan that considers overlaps of at most 20 letters
// only, so a chain that needs a longer overlap is not found.
#include "skeleton.h"

#include "chain_scan.h"

void solve() { chain_scan::solve(20); }

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
