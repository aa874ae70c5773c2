// divisor-tally: for every signed 64-bit number prints how many of its
// divisors lie above 10^15. Such a divisor's cofactor is below 2000 for every
// number up to 2 * 10^18, so the cofactors 1..1999 are tried; 10^15 itself
// gets one more. A 32-bit program that reads and writes through the C
// library's formatted I/O only.
#include <cstdio>

int main() {
    int T;
    if (scanf("%d", &T) != 1) {
        fprintf(stderr, "divisor-tally: invalid input: the count of numbers is missing\n");
        return 1;
    }
    if (T < 0) {
        fprintf(stderr, "divisor-tally: invalid input: the count of numbers is negative\n");
        return 1;
    }
    while (T--) {
        long long n;
        if (scanf("%lld", &n) != 1) {
            fprintf(stderr, "divisor-tally: invalid input: input ended before all numbers were read\n");
            return 1;
        }
        int count = 0;
        for (long long i = 1; i < 2000; i++) {
            if (n % i == 0 && n / i > 1000000000000000LL) count++;
        }
        if (n == 1000000000000000LL) count++;
        printf("%d\n", count);
    }
    return 0;
}
