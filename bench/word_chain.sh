#!/usr/bin/env bash
# Word chain programs on inputs of about 3 * 10^5 letters: median time and
# peak memory of chain-twokey and chain-trie-a.
source "$(dirname "$0")/lib.sh"
bench_setup

python3 - "$WORK" <<'PY'
import itertools, random, string, sys

work = sys.argv[1]
rng = random.Random(2026)


def write(name, tests):
    with open(f"{work}/word_chain_{name}.txt", "w") as f:
        f.write(f"{len(tests)}\n")
        for k, words in tests:
            f.write(f"{len(words)} {k}\n{' '.join(words)}\n")


# Every one-letter and every two-letter word, repeated: dense steps.
letters = string.ascii_lowercase
block = list(letters) + ["".join(p) for p in itertools.product(letters, repeat=2)]
write("all_short", [(1, block * (300000 // 1378))])
# Two long runs of a.
write("two_runs", [(1, ["a" * 150000] * 2)])
# One long run of a with a few short words.
write("one_run", [(1, ["a" * 299990, "a", "aa", "b", "ab", "ba"])])
# Many mid-length words over two letters.
write("ab_words", [(1, ["".join(rng.choice("ab") for _ in range(10)) for _ in range(30000)])])
# Many small tests.
write("small_tests", [(1, ["".join(rng.choice("abc") for _ in range(2)) for _ in range(3)])
                      for _ in range(50000)])
PY

for input in all_short two_runs one_run ab_words small_tests; do
  for prog in chain-twokey chain-trie-a; do
    measure "$prog $input" "$BIN/$prog" "$WORK/word_chain_$input.txt"
  done
done
