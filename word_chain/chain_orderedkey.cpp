// chain-orderedkey: chain-onekey with an ordered map keyed by the pair
// (string length, hash); every registration and look-up is a search of that
// map.
#include "prefix_groups.h"

void solve() { prefix_groups::solve<prefix_groups::LengthKeyed>(); }

int main() { return prefix_groups::run(solve); }
