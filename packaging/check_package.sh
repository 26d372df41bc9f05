#!/usr/bin/env bash
# Builds the Debian and the RPM package from the build tree and checks them as a distribution
# and a teacher would: lintian, AppStream, desktop entries, every Exec and Path, --version of
# every program, and the installed lens program finding its start picture from any folder.
# Usage: check_package.sh <CPackConfig.cmake> <packaging build folder> <start picture probe> <sanitized ON|OFF>
set -uo pipefail
config=$1
here=$2
probe=$3
sanitized=${4:-OFF}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

cpack --config "$config" -G "DEB;RPM" -B "$out/pkg" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/pkg/*.deb)
rpm=$(ls "$out"/pkg/*.rpm)
echo "packages: $(basename "$deb") $(du -k "$deb" | cut -f1) KiB, $(basename "$rpm") $(du -k "$rpm" | cut -f1) KiB"

programs=(lens_optics figure_area graph_intersections function_roots oscilloscope_sim lesson_suite)
root=$out/root
dpkg-deb -x "$deb" "$root"
for p in "${programs[@]}"; do
  [ -f "$here/$p.desktop" ] || continue
  for f in usr/bin/$p usr/share/applications/$p.desktop usr/share/icons/hicolor/scalable/apps/$p.svg \
    usr/share/man/man1/$p.1.gz usr/share/man/ru/man1/$p.1.gz; do
    [ -e "$root/$f" ] || bad "missing in package: $f"
  done
  # Every program answers --version and prints its own name, without a display.
  version=$(env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/$p" --version 2>/dev/null) ||
    bad "$p --version failed: $version"
  [ "$version" = "$p $(dpkg-deb -f "$deb" Version)" ] || bad "$p --version printed: $version"
done
for f in usr/share/lesson-suite/lens_optics/menu-button.bmp usr/share/doc/lesson-suite/copyright \
  usr/share/doc/lesson-suite/changelog.gz; do
  [ -f "$root/$f" ] || bad "missing in package: $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 fonts-liberation2 fonts-dejavu-core; do
  grep -q "$d" <<<"$depends" || bad "no dependency on $d: $depends"
done

# lintian: no error and no warning; with hardening flags on, no hardening hint either.
lintian --info --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || { cat "$out/lintian.log"; bad "lintian"; }
allowed='^$'
[ "$sanitized" = "ON" ] && allowed='hardening-no-fortify-functions'
if grep "hardening-" "$out/lintian.log" | grep -vq "$allowed"; then
  grep "hardening-" "$out/lintian.log"
  bad "binaries without Debian's hardening"
fi
echo "lintian: $(grep -c '^[EW]:' "$out/lintian.log") errors and warnings, $(grep -c '^I:' "$out/lintian.log") hints"

# Desktop entries: valid with no hint at all; Exec and Path name files of the package.
for entry in "$root"/usr/share/applications/*.desktop; do
  said=$(desktop-file-validate "$entry" 2>&1) || bad "desktop-file-validate $entry"
  [ -z "$said" ] || bad "desktop-file-validate: $said"
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [[ "$exe" = /* ]] || exe=/usr/bin/$exe
  [ -x "$root$exe" ] || bad "$(basename "$entry"): Exec names $exe, not in the package"
  path=$(sed -n 's/^Path=//p' "$entry")
  [ -z "$path" ] || [ -d "$root$path" ] || bad "$(basename "$entry"): Path names $path, not in the package"
done

# AppStream metadata of every program.
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq "$(ls "$root"/usr/share/applications/*.desktop | wc -l)" ] || bad "one metainfo file per entry"
appstreamcli validate --pedantic --no-net --explain "${metainfo[@]}" >"$out/appstream.log" 2>&1 ||
  { cat "$out/appstream.log"; bad "appstreamcli validate"; }

# The installed lens program, started from an unrelated folder, shows its start picture; and
# the check does see a missing picture.
lens() {
  (cd "$out/elsewhere" && QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
    ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 timeout 60 "$root/usr/bin/lens_optics" 2>&1)
}
mkdir -p "$out/elsewhere"
said=$(lens) || bad "installed lens program: $said"
mv "$root/usr/share/lesson-suite/lens_optics/menu-button.bmp" "$out/"
said=$(lens) && bad "the start picture check passes without the picture: $said"
grep -q "menu-button.bmp" <<<"$said" || bad "no file error without the picture: $said"

# RPM: licence, group, description, automatic requires, no claim on the system's folders.
info=$(rpm -qpi "$rpm" 2>/dev/null)
grep -q "^License *: GPL-3.0-or-later" <<<"$info" || bad "rpm licence: $info"
grep -q "^Group *: Applications/Education" <<<"$info" || bad "rpm group"
grep -q "Monte Carlo" <<<"$info" || bad "rpm description"
rpm -qp --requires "$rpm" 2>/dev/null | grep -q "libQt6Widgets.so.6" || bad "rpm without automatic requires"
files=$(rpm -qpl "$rpm" 2>/dev/null)
grep -qx "/usr/bin/lens_optics" <<<"$files" || bad "rpm without the programs"
for system in /usr /usr/bin /usr/share /usr/share/applications /usr/share/icons /usr/share/icons/hicolor \
  /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps /usr/share/man \
  /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/metainfo /usr/share/doc \
  /usr/lib /usr/lib/.build-id; do
  grep -qx "$system" <<<"$files" && bad "rpm claims the system folder $system"
done

[ "$fail" -eq 0 ] && echo "packages ok"
exit "$fail"
