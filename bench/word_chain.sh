#!/usr/bin/env bash
# Word chain programs on inputs of about 3 * 10^5 letters: median time and
# peak memory, each time also as a ratio to the input floor (every word read
# with the programs' stream set-up) and to the reference named in its line:
# chain-twokey, the problem's reference, and chain-trie-a for chain-trie-probing.
# Then the programs expected to run out of time or memory, each beside
# chain-twokey on the shape that shows it, under a cap.
source "$(dirname "$0")/lib.sh"
bench_setup "10 minutes"

gen() {  # gen <file> <shape>
  python3 - "$@" <<'PY'
import itertools, random, string, sys

out, shape = sys.argv[1], sys.argv[2]
rng = random.Random(2026)
if shape == "all_short":
    # Every one-letter and every two-letter word, repeated: dense steps.
    letters = string.ascii_lowercase
    block = list(letters) + ["".join(p) for p in itertools.product(letters, repeat=2)]
    tests = [(1, block * (300000 // 1378))]
elif shape == "two_runs":
    # Two long runs of a.
    tests = [(1, ["a" * 150000] * 2)]
elif shape == "one_run":
    # One long run of a with a few short words.
    tests = [(1, ["a" * 299990, "a", "aa", "b", "ab", "ba"])]
elif shape == "ab_words":
    # Many mid-length words over two letters.
    tests = [(1, ["".join(rng.choice("ab") for _ in range(10)) for _ in range(30000)])]
else:
    # Many small tests.
    tests = [(1, ["".join(rng.choice("abc") for _ in range(2)) for _ in range(3)])
             for _ in range(50000)]
with open(out, "w") as f:
    f.write(f"{len(tests)}\n")
    for k, words in tests:
        f.write(f"{len(words)} {k}\n{' '.join(words)}\n")
PY
}

floor=$(floor_reader untied words)
worst_ratio=0 worst_shape=""
for shape in all_short two_runs one_run ab_words small_tests; do
  input=$WORK/word_chain_$shape.txt
  make_input "$input" gen "$shape"
  echo "== $shape"
  measure_floor "input floor" "$floor" "$input"
  measure_ref "chain-twokey" "$BIN/chain-twokey" "$input"
  measure "chain-onekey         ref: chain-twokey" "$BIN/chain-onekey" "$input"
  # Expected to exceed the time limit: one capped run.
  measure_capped "chain-orderedkey     ref: chain-twokey" "$BIN/chain-orderedkey" "$input" 4 60
  if [ -n "$LAST_MEDIAN" ] && [ -n "${REF_OF[$input]:-}" ]; then
    ratio=$(awk -v a="$LAST_MEDIAN" -v b="${REF_OF[$input]}" 'BEGIN { printf "%.2f", a / b }')
    if awk -v r="$ratio" -v w="$worst_ratio" 'BEGIN { exit !(r > w) }'; then
      worst_ratio=$ratio worst_shape=$shape
    fi
  fi
  measure "chain-shiftedletter  ref: chain-twokey" "$BIN/chain-shiftedletter" "$input"
  measure_ref "chain-trie-a         ref: chain-twokey" "$BIN/chain-trie-a" "$input"
  measure "chain-trie-probing   ref: chain-trie-a" "$BIN/chain-trie-probing" "$input"
done
echo "chain-orderedkey against chain-twokey: largest ratio x$worst_ratio on $worst_shape"

# The slow programs, shown slow: one run each under a 4 GiB address-space cap
# and a 60 s time cap, beside chain-twokey on the same input.
runs_of() {  # runs_of <file> <count> <letter> <length>: one test, k = 1, <count> equal words
  python3 - "$@" <<'PY'
import sys
path, count, letter, length = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
with open(path, "w") as f:
    f.write("1\n%d 1\n%s\n" % (count, " ".join([letter * length] * count)))
PY
}

short_words() {  # short_words <file> <count> <longest> <alphabet>: one test, k = 1, random words
  python3 - "$@" <<'PY'
import random, sys
path, count, longest, alphabet = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
rng = random.Random(16)
words = ["".join(rng.choice(alphabet) for _ in range(rng.randint(1, longest))) for _ in range(count)]
with open(path, "w") as f:
    f.write("1\n%d 1\n%s\n" % (count, " ".join(words)))
PY
}

make_input "$WORK/word_chain_runs_150000.txt" runs_of 2 a 150000
make_input "$WORK/word_chain_a_20000.txt" runs_of 20000 a 1
make_input "$WORK/word_chain_a_300000.txt" runs_of 300000 a 1
make_input "$WORK/word_chain_short_100000.txt" short_words 100000 4 abc

reference() {  # reference <input name>
  measure_floor "input floor $1" "$floor" "$WORK/word_chain_$1.txt"
  measure_ref "chain-twokey $1" "$BIN/chain-twokey" "$WORK/word_chain_$1.txt" 3
}
capped() {  # capped <program> <input name>
  measure_capped "$1 $2" "$BIN/$1" "$WORK/word_chain_$2.txt" 4 60
}

# Two words of 150000 letters a.
reference runs_150000
capped chain-rangetree runs_150000
# 20000 words "a".
reference a_20000
capped chain-suffixmap a_20000
# 300000 one-letter words.
reference a_300000
capped chain-scan a_300000
# 10^5 words of 1 to 4 letters: many share their short beginnings.
reference short_100000
capped chain-suffixmap short_100000
capped chain-quadratic short_100000
