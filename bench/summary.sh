#!/usr/bin/env bash
# One line per program over the last results of every benchmark script:
# expected judging outcome, what the benchmarks showed, and whether they agree.
root=$(cd "$(dirname "$0")/.." && pwd)
exec python3 "$root/bench/tools/summary.py" "$root/bench/outcomes.tsv" "$root/bench/out/results"
