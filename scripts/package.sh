#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package with Debian's own tools, from debian/:
#   scripts/package.sh
# The sources git knows of (with their changes not yet committed) are copied to
# out/package/tallyvine-VERSION, dpkg-buildpackage builds there, and the packages, the .changes
# and the .buildinfo are left in out/package. DEB_BUILD_OPTIONS passes through (nocheck, noopt,
# parallel=N). Install the game with: sudo apt-get install ./out/package/tallyvine_*_amd64.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/out/package
"$here/scripts/install-deps.sh" package
version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
tree=$out/tallyvine-$version
rm -rf "$out"
"$here/scripts/copy-sources.sh" "$tree"
jobs=${JOBS:-$(nproc)}
# dpkg warns of an empty flag, so the parallel one joins the others with a space only when there are.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" ;;
esac
(cd "$tree" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log"; echo "dpkg-buildpackage failed; its whole output is in $out/build.log"; exit 1; }
ls "$out"/*.deb
