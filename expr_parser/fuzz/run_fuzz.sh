#!/usr/bin/env bash
# Builds the formula fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in its own directory and runs it on a copy of the kept corpus (corpus/ beside this
# script). The run repeats: a fixed seed and a fixed number of inputs, nothing reloaded while it
# runs, so two runs of one commit try the same inputs; a time bound stops a run on a machine far
# slower than usual (and says so). Any crash, leak, time-out or sanitizer report fails the run.
# Usage: run_fuzz.sh [--keep] [work directory]
#   --keep  merges what the run found into the kept corpus (the smallest set with the same
#           coverage), to be committed with the change it covers.
# FUZZ_SEED (1), FUZZ_RUNS (200000) and FUZZ_SECONDS (600, the bound) override the defaults.
set -euo pipefail
keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
seed=${FUZZ_SEED:-1}
runs=${FUZZ_RUNS:-200000}
seconds=${FUZZ_SECONDS:-600}
kept=$root/expr_parser/fuzz/corpus
mkdir -p "$work"
command -v clang++ >/dev/null || { echo "clang++ is missing (scripts/setup installs it)"; exit 1; }

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/expr_parser/tests" \
  "$root/expr_parser/fuzz/FormulaFuzz.cpp" "$root/expr_parser/tests/LiteralGrammar.cpp" \
  "$root"/expr_parser/*.cpp \
  "$root"/runtime/Round.cpp "$root"/runtime/NumberText.cpp "$root"/runtime/Random.cpp \
  -o "$work/formula_fuzz"

rm -rf "$work/corpus" "$work/artifacts"
cp -r "$kept" "$work/corpus"
mkdir -p "$work/artifacts"
# Addresses feed the fuzzer's mutations (pointer comparisons are traced too), so the run repeats
# only with address randomisation off for it.
fixed_addresses=(setarch "$(uname -m)" -R)
if ! "${fixed_addresses[@]}" true 2>/dev/null; then
  fixed_addresses=()
  echo "note: setarch cannot turn address randomisation off here: the run may not repeat exactly"
fi
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "${fixed_addresses[@]}" "$work/formula_fuzz" "$work/corpus" -seed="$seed" -runs="$runs" -max_total_time="$seconds" \
  -reload=0 -timeout=5 -max_len=2048 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" >"$work/fuzz.log" 2>&1 || status=$?
tail -n 25 "$work/fuzz.log"
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
  echo "fuzzing failed (status $status); inputs kept in $work/artifacts"
  echo "again: $work/formula_fuzz <input>, or the whole run: FUZZ_SEED=$seed FUZZ_RUNS=$runs $0"
  exit 1
fi
done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log")
if [ "${done:-0}" -lt "$runs" ]; then
  echo "note: the time bound of $seconds s stopped the run after ${done:-0} of $runs inputs"
fi
if [ "$keep" -eq 1 ]; then
  before=$(ls "$kept" | wc -l)
  "$work/formula_fuzz" -merge=1 "$kept" "$work/corpus" >"$work/merge.log" 2>&1
  echo "kept corpus: $before inputs before, $(ls "$kept" | wc -l) now (commit them)"
fi
echo "fuzzing passed: no crash, leak, time-out or sanitizer report in ${done:-0} inputs (seed $seed)"
