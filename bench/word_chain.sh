#!/usr/bin/env bash
# Word chain programs at maximum size. The trie programs take at most 300010
# words, words of at most 300010 letters and 600020 letters plus words per
# test; every input below is one test of 600020 letters plus words, the most a
# test can hold, but the last, many small tests of 600012 in all. All sixteen
# programs run on every input beside the input floor (every token read with
# the programs' untied streams, and chain-twokey's answer lines written in
# 64 KiB blocks) and chain-twokey, the problem's reference; each line gives the
# ratio to both.
#
# A program that took five times the reference or more on an input in trial
# runs, or that no cap lets finish, runs there once, capped (role slow); the
# others run three or five times. CPU caps:
#   60 s on the random words, to let chain-orderedkey and chain-shiftedletter
#      (20 to 35 s there on a loaded machine) finish, so that their ratio to
#      the reference is measured rather than only bounded;
#   15 s on the other inputs, at least ten times the reference's CPU time on
#      them (under a second, 1.5 s on a busy machine): a run stopped by it took
#      ten times the reference or more, and the capped runs of the slow
#      programs (up to seven an input) keep the script within its stated time.
# Memory cap: 4 GiB address space everywhere (the reference peaks below
# 100 MiB, the trie programs below 300 MiB).
source "$(dirname "$0")/lib.sh"
bench_setup "10 minutes" "12 minutes"

gen() {  # gen <file> <shape>
  python3 - "$@" <<'PY'
import itertools, random, string, sys

out, shape = sys.argv[1], sys.argv[2]
rng = random.Random(2026)
MAX = 600020  # letters plus words of a test at most
letters = string.ascii_lowercase

def words_of(count, length, alphabet):
    # count random words of length or length + 1 letters, MAX letters plus words in all
    longer = MAX - count * (length + 1)
    assert 0 <= longer <= count
    return ["".join(rng.choice(alphabet) for _ in range(length + (i < longer)))
            for i in range(count)]

if shape == "random":
    tests = [words_of(20000, 29, letters)]
elif shape == "ab_words":
    tests = [words_of(30001, 19, "ab")]
elif shape == "all_short":
    # every word of one and two letters (2080 letters plus words) 288 times,
    # then words "a" up to MAX
    block = list(letters) + ["".join(p) for p in itertools.product(letters, repeat=2)]
    words = block * (MAX // 2080)
    words += ["a"] * ((MAX - 2080 * (MAX // 2080)) // 2)
    tests = [words]
elif shape == "a_max":
    tests = [["a"] * (MAX // 2)]
elif shape == "two_runs":
    tests = [["a" * (MAX // 2 - 1)] * 2]
elif shape == "small_tests":
    tests = [["".join(rng.choice("abc") for _ in range(2)) for _ in range(3)]
             for _ in range(MAX // 9)]
assert sum(len(w) + 1 for words in tests for w in words) <= MAX
with open(out, "w") as f:
    f.write(f"{len(tests)}\n")
    for words in tests:
        f.write(f"{len(words)} 1\n{' '.join(words)}\n")
PY
}

PROGRAMS=(chain-twokey chain-onekey chain-orderedkey chain-shiftedletter
          chain-trie-a chain-trie-b chain-trie-c chain-trie-anylength chain-trie-allruns
          chain-trie-probing chain-rangetree chain-scan chain-scan-short
          chain-suffixmap chain-suffixmap-stale chain-quadratic)

# shape <name> <title> <compare options> -- <slow program>...: makes the input
# and runs the floor and the sixteen programs on it, chain-twokey as the
# reference and the named programs once each.
shape() {
  local name=$1 title=$2; shift 2
  local opts=()
  while [ "$1" != "--" ]; do opts+=("$1"); shift; done
  shift
  local input=$WORK/word_chain_$name.txt
  make_input "$input" gen "$name"
  local entries=(floor "floor (untied, reads every token, writes chain-twokey's answers in 64 KiB blocks)"
                 "$(floor_reader untied words "$(answers_of "$BIN/chain-twokey" "$input")")")
  local p s role
  for p in "${PROGRAMS[@]}"; do
    role=prog
    [ "$p" = chain-twokey ] && role=ref
    for s in "$@"; do [ "$p" = "$s" ] && role=slow; done
    entries+=("$role" "$p" "$(cmd "$BIN/$p")")
  done
  compare "$title" "$input" "${opts[@]}" -- "${entries[@]}"
}

# Random words over a..z: almost every prefix differs, so about 600000 prefix
# groups and hardly a step. chain-orderedkey and chain-shiftedletter search an
# ordered map of that many (length, hash) keys for each of the 27 candidates of
# every suffix, where chain-twokey probes a hash table once: the input that
# shows chain-orderedkey's time limit exceeded best (words of 14 to 59 letters
# do about equally; 2000 words of 299 letters less so). chain-quadratic makes
# 4 * 10^8 pair tests; the suffix-map programs take five to eight times the
# reference.
shape random "one test, 20000 random words of 29-30 letters, k = 1" --runs 3 --cpu-cap 60 -- \
  chain-orderedkey chain-shiftedletter chain-suffixmap chain-suffixmap-stale chain-quadratic

# Mid-length words over a and b: every suffix begins some 1/2^m of the words,
# so the programs with one step per matching pair of words (chain-scan,
# chain-scan-short, chain-suffixmap and -stale) store about n steps per
# word, 10^9 in all.
# Fewer distinct prefixes than random words: chain-orderedkey about 8 times
# the reference.
shape ab_words "one test, 30001 random words of 19 letters over a and b, k = 1" --runs 3 --cpu-cap 15 -- \
  chain-orderedkey chain-shiftedletter chain-scan chain-scan-short chain-suffixmap chain-suffixmap-stale chain-quadratic

# Every one- and two-letter word, many times over: dense steps (each word
# steps to about 1/26 of the 202666 words), a pair count that grows with the
# square of n.
shape all_short "one test, every 1- and 2-letter word 288 times, then 490 words a, k = 1" --runs 5 --cpu-cap 15 -- \
  chain-scan chain-scan-short chain-suffixmap chain-suffixmap-stale chain-quadratic

# The most words a test can hold, all "a": every pair of words a step,
# 9 * 10^10 of them.
shape a_max "one test, 300010 words a, k = 1" --runs 5 --cpu-cap 15 -- \
  chain-scan chain-scan-short chain-suffixmap chain-suffixmap-stale chain-quadratic

# Two runs of 300009 letters a: the longest words. chain-rangetree and
# chain-scan compare letter by letter, about L^2 log n for a word of L letters;
# chain-quadratic about L^2 / 2 per pair test; the trie programs number their
# trie one recursion level per letter.
shape two_runs "one test, two words of 300009 letters a, k = 1" --runs 3 --cpu-cap 15 -- \
  chain-rangetree chain-scan chain-quadratic

# Many small tests: the cost of a test's set-up and reset.
shape small_tests "66668 tests of three 2-letter words over a, b, c, k = 1" --runs 5 --cpu-cap 15 --
