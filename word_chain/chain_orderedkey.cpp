// chain-orderedkey: chain-onekey with an ordered map keyed by the pair
// (string length, hash); every registration and look-up is a search of that
// map.
#include "prefix_groups.h"
#include "test_loop.h"

void solve() { prefix_groups::solve<prefix_groups::LengthKeyed>(); }

// Streams unsynchronised, cin untied; the count holds 1 before it is read.
int main() { return test_loop::run_untied<int64_t>(1); }
