#!/usr/bin/env bash
# Configures a parent project that takes the suite in with add_subdirectory and packs itself
# with CPack: the parent's package configurations stay its own, and the suite adds neither
# tests nor benchmarks unless the parent asks for them.
# Usage: check_subproject.sh <suite source folder>
set -uo pipefail
suite=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

mkdir -p "$out/parent"
cat >"$out/parent/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(parent_project VERSION 2.5 LANGUAGES CXX)
enable_testing()
set(CPACK_PACKAGE_NAME "parent-project")
include(CPack)
add_subdirectory("$suite" suite)
CMAKE
cmake -S "$out/parent" -B "$out/build" -G Ninja >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; exit 1; }
for f in CPackConfig.cmake CPackSourceConfig.cmake; do
  grep -q 'CPACK_PACKAGE_NAME "parent-project"' "$out/build/$f" || bad "the suite took over the parent's $f"
done
targets=$(ninja -C "$out/build" -t targets all)
grep -qE '(Tests|_tests|bench_[a-z_]+):' <<<"$targets" && bad "tests or benchmarks build into the parent by default"
(cd "$out/build" && ctest -N | grep -q "Total Tests: 0") || bad "the suite registers tests in the parent"
grep -q '^lens_optics:' <<<"$targets" || bad "the programs are not built"
[ "$fail" -eq 0 ] && echo "subproject ok"
exit "$fail"
