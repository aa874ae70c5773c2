#!/usr/bin/env bash
# Word chain programs on inputs of about 3 * 10^5 letters: median time and
# peak memory, each time also as a ratio to the input floor (every word read
# with the programs' stream set-up) and to the reference named in its line:
# chain-twokey, the problem's reference, and chain-trie-a for chain-trie-probing.
source "$(dirname "$0")/lib.sh"
bench_setup "4 minutes"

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
