#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds.
set -euo pipefail
build=$1
here=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
listing=$(dpkg-deb -c "$deb")
fail=0
for p in lens_optics figure_area graph_intersections function_roots oscilloscope_sim lesson_suite; do
  [ -f "$build/$p/$p" ] || continue
  for f in "./usr/bin/$p" "./usr/share/applications/$p.desktop" "./usr/share/icons/hicolor/scalable/apps/$p.svg"; do
    grep -q " $f\$" <<<"$listing" || { echo "missing in package: $f"; fail=1; }
  done
done
grep -q " ./usr/share/lesson-suite/lens_optics/menu-button.bmp\$" <<<"$listing" || { echo "missing start picture"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libqt6widgets6" <<<"$depends" || { echo "no Qt dependency: $depends"; fail=1; }
desktop-file-validate "$here"/*.desktop || fail=1
[ "$fail" -eq 0 ] && echo "package ok: $(basename "$deb")"
exit "$fail"
