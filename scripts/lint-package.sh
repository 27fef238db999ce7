#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the package scripts/package.sh built, and the source package, with lintian:
#   scripts/lint-package.sh
# The source package (.dsc and .tar.xz, in out/package/source) is made from a fresh copy of the
# sources, as an upload would carry them. Fails on any error or warning, pedantic tags shown.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/out/package
version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
rm -rf "$out/source"
"$here/scripts/copy-sources.sh" "$out/source/tallyvine-$version"
(cd "$out/source" && dpkg-source -b "tallyvine-$version" >/dev/null && rm -rf "tallyvine-$version")
# One at a time: given both, lintian takes them for one group and leaves the source's checks out.
status=0
for file in "$out"/tallyvine_*.changes "$out"/source/tallyvine_*.dsc; do
  lintian --fail-on error,warning --info --pedantic "$file" || status=$?
done
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit "$status"; }
echo "lintian found no error or warning"
