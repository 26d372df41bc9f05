#!/usr/bin/env bash
# Builds the Debian and the RPM package from the build tree and checks them as a distribution
# and a teacher would: lintian, AppStream, desktop entries, every Exec and Path, --version of
# every program, and the installed lens program finding its start picture from any folder.
# Usage: check_package.sh <CPackConfig.cmake> <packaging build folder> <start picture probe>
#        <sanitized ON|OFF> <program>...   (the programs of the suite, the launcher included)
set -uo pipefail
config=$1
here=$2
probe=$3
sanitized=${4:-OFF}
shift 4
programs=("$@")
[ "${#programs[@]}" -gt 0 ] || { echo "usage: check_package.sh <config> <folder> <probe> <sanitized> <program>..."; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

cpack --config "$config" -G "DEB;RPM" -B "$out/pkg" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/pkg/*.deb)
rpm=$(ls "$out"/pkg/*.rpm)
echo "packages: $(basename "$deb") $(du -k "$deb" | cut -f1) KiB, $(basename "$rpm") $(du -k "$rpm" | cut -f1) KiB"

prefix=org.lessonsuite
root=$out/root
dpkg-deb -x "$deb" "$root"
# A command line run where no display is, as from a terminal: no toolkit note, no abort.
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$@"; }
for p in "${programs[@]}"; do
  [ -f "$here/$prefix.$p.desktop" ] || { bad "$p: no desktop entry was made"; continue; }
  for f in usr/bin/$p usr/share/applications/$prefix.$p.desktop usr/share/icons/hicolor/scalable/apps/$p.svg \
    usr/share/man/man1/$p.1.gz usr/share/man/ru/man1/$p.1.gz usr/share/metainfo/$prefix.$p.metainfo.xml; do
    [ -e "$root/$f" ] || bad "missing in package: $f"
  done
  exe=$root/usr/bin/$p
  version=$(bare "$exe" --version 2>"$out/err") || bad "$p --version failed: $version"
  [ "$version" = "$p $(dpkg-deb -f "$deb" Version)" ] || bad "$p --version printed: $version"
  help=$(bare "$exe" --help 2>>"$out/err") || bad "$p --help failed"
  grep -q "^Параметры:" <<<"$help" || bad "$p --help is not all Russian: $help"
  [ -s "$out/err" ] && bad "$p --help or --version wrote to standard error: $(cat "$out/err")"
  # Every other command line gets the usage text and exit code 2, display or none.
  for wrong in --fast lesson.txt -hx --help=1; do
    said=$(bare "$exe" "$wrong" 2>&1)
    code=$?
    [ "$code" -eq 2 ] || bad "$p $wrong ended with $code: $said"
    grep -q "Использование:" <<<"$said" || bad "$p $wrong printed no usage: $said"
  done
  said=$(bare "$exe" -style fusion 2>&1)
  [ $? -eq 1 ] && grep -q "нет дисплея" <<<"$said" || bad "$p without a display does not say so: $said"
  # The desktop entry, the component and the window agree on the program's identity.
  entry=$root/usr/share/applications/$prefix.$p.desktop
  grep -qx "StartupWMClass=$p" "$entry" || bad "$p: no StartupWMClass"
  grep -qx "StartupNotify=true" "$entry" || bad "$p: no StartupNotify"
  mi=$root/usr/share/metainfo/$prefix.$p.metainfo.xml
  grep -q "<launchable type=\"desktop-id\">$prefix.$p.desktop</launchable>" "$mi" || bad "$p: launchable"
  desktop_cats=$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' | grep . | sort | tr '\n' ' ')
  mi_cats=$(sed -n 's:.*<category>\(.*\)</category>.*:\1:p' "$mi" | sort | tr '\n' ' ')
  [ "$desktop_cats" = "$mi_cats" ] || bad "$p: categories differ: desktop $desktop_cats, metainfo $mi_cats"
  # The manual pages name the keys and the other programs.
  man=$(zcat "$root/usr/share/man/man1/$p.1.gz")
  for word in '.SH KEYS' 'Ctrl+Q' 'F11' 'LESSON_SCALE'; do
    grep -qF "$word" <<<"$man" || bad "$p(1) does not name $word"
  done
  for other in "${programs[@]}"; do
    [ "$other" = "$p" ] || grep -q "^.BR $other (1)" <<<"$man" || bad "$p(1) does not name $other in SEE ALSO"
  done
  awk '/^.SH OPTIONS/{o=NR} /^.SH FILES/{f=NR} END{exit !(o && (!f || o<f))}' <<<"$man" || bad "$p(1): OPTIONS after FILES"
  [ "$(readelf -S "$exe" | grep -c '\.comment')" -eq 0 ] || bad "$p keeps a .comment section"
done
# No made-up address anywhere; a public page only when one is set.
grep -rlF "example.org" "$root" && bad "the package names example.org"
dpkg-deb -f "$deb" Homepage | grep -q . && bad "a Homepage although none is set"
for f in usr/share/lesson-suite/lens_optics/menu-button.bmp usr/share/doc/lesson-suite/copyright \
  usr/share/doc/lesson-suite/changelog.gz; do
  [ -f "$root/$f" ] || bad "missing in package: $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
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
# The hints lintian gives on what the package itself controls.
lintian --info --pedantic "$deb" >"$out/lintian-pedantic.log" 2>&1
grep -E "binary-has-unneeded-section" "$out/lintian-pedantic.log" &&
  bad "lintian hints the package can mend"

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
grep -q "^Summary *: Teaching programs" <<<"$info" || bad "rpm summary"
grep -q "^Packager *: .*<.*@.*>" <<<"$info" || bad "rpm without a packager"
grep -q "^Relocations *: /" <<<"$info" && bad "rpm relocatable"
grep -q "^URL" <<<"$info" && bad "rpm URL although none is set"
rpm -qp --changelog "$rpm" 2>/dev/null | grep -q "Five lesson programs" || bad "rpm changelog is not the suite's"
requires=$(rpm -qp --requires "$rpm" 2>/dev/null)
for r in "font(liberationsans)" "font(dejavusans)" hicolor-icon-theme; do
  grep -qF "$r" <<<"$requires" || bad "rpm does not require $r"
done
rpm -qp --licensefiles "$rpm" 2>/dev/null | grep -q "/copyright$" || bad "rpm: copyright is not the licence file"
# rpmlint: no error but the signature, which the distribution adds.
rpmlint "$rpm" >"$out/rpmlint.log" 2>&1
grep ": E: " "$out/rpmlint.log" | grep -v ": E: no-signature" && bad "rpmlint errors"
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
