#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Makes the Debian package of the program with CPack, from the build in build/:
#   tools/package.sh           builds what is missing and writes build/lumedra_VERSION_ARCH.deb
#   tools/package.sh --check   then has lintian check the package (any error fails), installs
#                              the package as a school would (apt), runs the installed program
#                              from the system path with no display, checks that every file it
#                              should bring is there, and removes it again
# Installing needs root or sudo. --check first removes a lumedra package that is already
# installed, so that what runs is what was just built, and removes its own at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: tools/package.sh [--check]" >&2; exit 2 ;;
esac

if $check; then tools/install-deps.sh --package; else tools/install-deps.sh; fi
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build
rm -f build/lumedra_*.deb
(cd build && cpack -G DEB >/dev/null)
debs=(build/lumedra_*.deb)
deb=${debs[0]}
[[ ${#debs[@]} -eq 1 && -f $deb ]] || { echo "package: cpack made no package" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -f "$deb" Installed-Size) KiB installed)"
echo "package: Depends: $(dpkg-deb -f "$deb" Depends)"
$check || exit 0

# Debian's own checks of the package (lintian, installed above): errors fail, the rest is shown.
lintian --fail-on error "$deb" || { echo "package check: lintian finds errors" >&2; exit 1; }
echo "package check: lintian finds no error"

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq)
installed() { dpkg-query -W -f='${Status}' lumedra 2>/dev/null | grep -q "ok installed"; }
work=$(mktemp -d)
cleanup() {
  if installed; then "${apt[@]}" purge lumedra >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
if installed; then "${apt[@]}" purge lumedra >/dev/null; fi

"${apt[@]}" install --no-install-recommends "$root/$deb" >/dev/null
fail() { echo "package check: $*" >&2; exit 1; }

# The installed program, from the system path, in a folder of its own, with no display.
cd "$work"
[[ $(command -v lumedra) == /usr/bin/lumedra ]] || fail "lumedra is not /usr/bin/lumedra"
quiet=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[[ $("${quiet[@]}" lumedra --version) == "lumedra $version" ]] ||
  fail "lumedra --version does not say $version"
"${quiet[@]}" lumedra render golden/1 -o "$work/golden-1.png"
file "$work/golden-1.png" | grep -q "PNG image data, 636 x 636" || fail "render made no picture"

# What the desktop and the manual need.
app=pt.lumedra.Lumedra
expected=(/usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$app.svg /usr/share/man/man1/lumedra.1.gz
          /usr/share/doc/lumedra/copyright /usr/share/doc/lumedra/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app.png")
done
for f in "${expected[@]}"; do [[ -f $f ]] || fail "$f is not installed"; done
grep -q "<release version=\"$version\"" "/usr/share/metainfo/$app.metainfo.xml" ||
  fail "the AppStream metadata has no release $version"
[[ $(zcat /usr/share/doc/lumedra/changelog.gz | dpkg-parsechangelog -l- -S Version) == "$version" ]] ||
  fail "the changelog's last entry is not $version"

# Removed, it leaves none of its files.
mapfile -t files < <(dpkg-query -L lumedra | while read -r f; do [[ -f $f ]] && echo "$f"; done)
"${apt[@]}" purge lumedra >/dev/null
for f in "${files[@]}"; do [[ ! -e $f ]] || fail "$f is left after removal"; done
echo "package check: installed, ran lumedra --version and render, removed (${#files[@]} files)"
