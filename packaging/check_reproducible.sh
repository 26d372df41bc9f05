#!/usr/bin/env bash
# Builds the packages of the checked-out commit twice, in two different folders, and checks
# that the .deb and the .rpm come out bit for bit the same.
# Usage: check_reproducible.sh <source folder>
set -uo pipefail
src=$1
git -C "$src" rev-parse --verify -q HEAD >/dev/null || { echo "not a git checkout: nothing to compare"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs=$(nproc)

build() {
  local dir=$out/$1
  git clone -q --shared "$src" "$dir/src" || return 1
  # Different folders, and different file times for every source.
  [ "$1" = second ] && find "$dir/src" -path "$dir/src/.git" -prune -o -type f -exec touch -d '2001-01-01' {} +
  cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLESSON_TESTS=OFF \
    -DLESSON_BENCH=OFF >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; return 1; }
  cmake --build "$dir/build" -j "$jobs" >"$dir/build.log" 2>&1 || { tail -n 30 "$dir/build.log"; return 1; }
  (cd "$dir/build" && env -u SOURCE_DATE_EPOCH cpack -G "DEB;RPM" -B "$dir/pkg" >"$dir/cpack.log" 2>&1) ||
    { cat "$dir/cpack.log"; return 1; }
}
build first || exit 1
sleep 1
build second || exit 1

fail=0
for kind in deb rpm; do
  a=$(ls "$out"/first/pkg/*."$kind")
  b=$(ls "$out"/second/pkg/*."$kind")
  if cmp -s "$a" "$b"; then
    echo "$kind: identical ($(sha256sum "$a" | cut -c1-16))"
  else
    echo "FAIL: the two builds give different $kind packages"
    fail=1
  fi
done
# No build folder is named inside the packages.
for kind in deb rpm; do
  a=$(ls "$out"/first/pkg/*."$kind")
  mkdir -p "$out/unpacked-$kind"
  if [ "$kind" = deb ]; then dpkg-deb -x "$a" "$out/unpacked-$kind"; else (cd "$out/unpacked-$kind" && rpm2cpio "$a" | cpio -idm --quiet); fi
  if grep -rlF "$out" "$out/unpacked-$kind" >/dev/null; then
    echo "FAIL: the $kind package names its build folder"
    fail=1
  fi
done
exit "$fail"
