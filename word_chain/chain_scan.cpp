// chain-scan: the word chain over sorted words, one explicit step per
// matching word, largest tentative distance expanded first.
#include "skeleton.h"

#include "chain_scan.h"

void solve() { chain_scan::solve(chain_scan::any_overlap); }

int main() { return skeleton::run(skeleton::Streams::untied, skeleton::LineEnd::newline); }
