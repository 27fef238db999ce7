#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package with Debian's own tools, as a packager
# does: from the release tarball and debian/:
#   scripts/package.sh
# The release tarball (scripts/release-tarball.sh, or the one ORIG_TARBALL names where there is
# no git checkout) becomes out/package/tallyvine_UPSTREAM.orig.tar.xz; it is unpacked in
# out/package/tallyvine-UPSTREAM with this checkout's debian/ added, and dpkg-buildpackage builds
# the source package and the binary ones there, as the user running this (Rules-Requires-Root:
# no). The packages, the .dsc, the .changes and the .buildinfo are left in out/package.
# DEB_BUILD_OPTIONS passes through (nocheck, noopt, parallel=N). Install the game with:
#   sudo apt-get install ./out/package/tallyvine_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/out/package
"$here/scripts/install-deps.sh" package
version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
tree=$out/tallyvine-$upstream
orig=$out/tallyvine_$upstream.orig.tar.xz
tarball=${ORIG_TARBALL:-}
rm -rf "$out"
mkdir -p "$out"
if [ -z "$tarball" ]; then
  tarball=$("$here/scripts/release-tarball.sh" "$out/release")
fi
cp "$tarball" "$orig"
rm -rf "$out/release"
tar -xJf "$orig" -C "$out"
[ -d "$tree" ] || { echo "$tarball holds no folder tallyvine-$upstream" >&2; exit 1; }
cp -r "$here/debian" "$tree/debian"
jobs=${JOBS:-$(nproc)}
# dpkg warns of an empty flag, so the parallel one joins the others with a space only when there are.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" ;;
esac
(cd "$tree" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log"; echo "dpkg-buildpackage failed; its whole output is in $out/build.log"; exit 1; }
ls "$out"/*.deb
