// chain-shiftedletter: chain-orderedkey whose exclusion value is built from
// the first letter of the suffix instead of the letter before it.
#include "prefix_groups.h"
#include "test_loop.h"

struct ShiftedLetter : prefix_groups::LengthKeyed {
    static int64_t exclusion(const int64_t* h, const std::string& a, size_t f) {
        return f == 0 ? h[0] : unreduced(h, a[f]);
    }
};

void solve() { prefix_groups::solve<ShiftedLetter>(); }

// Streams unsynchronised, cin untied; the count holds 1 before it is read.
int main() { return test_loop::run_untied<int64_t>(1); }
