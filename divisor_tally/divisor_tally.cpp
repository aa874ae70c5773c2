// divisor-tally: for every signed 64-bit number prints how many of its
// divisors lie above 10^15. Such a divisor's cofactor is below 2000 for every
// number up to 2 * 10^18, so the cofactors 1..1999 are tried; 10^15 itself
// gets one more. A 32-bit program that reads and writes through the C
// library's formatted I/O only.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void reject(const char* what) {
    fflush(stdout);
    fprintf(stderr, "divisor-tally: invalid input: %s\n", what);
    exit(1);
}

// Reads one number with `format` into `value`. Input that has ended, a token
// that is no number as a whole (such as 12x or 1e3) and a number beyond the
// bits of `value` stop the program with the matching reason.
template <class Int>
void read(const char* format, Int& value, const char* ended, const char* not_a_number,
          const char* too_wide) {
    errno = 0;
    const int got = scanf(format, &value);
    if (got == EOF) reject(ended);
    const int next = got == 1 ? getchar() : 'x';
    if (got != 1 || (next != EOF && !isspace(next))) reject(not_a_number);
    if (errno == ERANGE) reject(too_wide);
}

}  // namespace

int main() {
    int T;
    read("%d", T, "the count of numbers is missing", "the count of numbers is not a number",
         "the count of numbers is beyond 32 bits");
    if (T < 0) reject("the count of numbers is negative");
    while (T--) {
        long long n;
        read("%lld", n, "input ended before all numbers were read",
             "a token that must be a number is not one", "a number is beyond 64 bits");
        int count = 0;
        for (long long i = 1; i < 2000; i++) {
            if (n % i == 0 && n / i > 1000000000000000LL) count++;
        }
        if (n == 1000000000000000LL) count++;
        printf("%d\n", count);
    }
    return 0;
}
