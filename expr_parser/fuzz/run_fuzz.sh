#!/usr/bin/env bash
# Builds the formula fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in its own directory and runs it for a fixed time on a copy of the seed
# corpus. Any crash, leak, time-out or sanitizer report fails the run.
# Usage: run_fuzz.sh [work directory]; FUZZ_SECONDS overrides the 60 seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
seconds=${FUZZ_SECONDS:-60}
mkdir -p "$work"
command -v clang++ >/dev/null || { echo "clang++ is missing (scripts/setup installs it)"; exit 1; }

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/expr_parser/tests" \
  "$root/expr_parser/fuzz/FormulaFuzz.cpp" "$root/expr_parser/tests/LiteralGrammar.cpp" \
  "$root"/expr_parser/*.cpp \
  "$root"/runtime/Round.cpp "$root"/runtime/NumberText.cpp "$root"/runtime/Random.cpp \
  -o "$work/formula_fuzz"

rm -rf "$work/corpus" "$work/artifacts"
cp -r "$root/expr_parser/fuzz/corpus" "$work/corpus"
mkdir -p "$work/artifacts"
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$work/formula_fuzz" "$work/corpus" -max_total_time="$seconds" -timeout=5 -max_len=2048 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
  >"$work/fuzz.log" 2>&1 || status=$?
tail -n 25 "$work/fuzz.log"
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
  echo "fuzzing failed (status $status); inputs kept in $work/artifacts"
  exit 1
fi
echo "fuzzing passed: no crash, leak, time-out or sanitizer report in $seconds s"
