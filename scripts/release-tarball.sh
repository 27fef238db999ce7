#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release tarball of the sources from git, as a distribution downloads it:
#   scripts/release-tarball.sh [OUTDIR]        OUTDIR is out/release-tarball by default
# It writes OUTDIR/tallyvine-VERSION.tar.xz (VERSION from project() in CMakeLists.txt), whose
# one folder tallyvine-VERSION holds every file git knows of (and those it would add, with their
# changes not yet committed, as scripts/copy-sources.sh copies them), without debian/: the
# Debian packaging is not part of the upstream release. Prints the tarball's path.
#
# The same sources give the same bytes: the files in name order, owned by 0:0 with no names,
# modes 0644 or 0755 by the executable bit alone, every time stamp the last commit's (or
# SOURCE_DATE_EPOCH), in GNU tar's format without extended headers, compressed by one xz
# thread. Needs git, GNU tar and xz.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/out/release-tarball}
git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "the release tarball is made from a git checkout; $here is none" >&2; exit 1; }
version=$(sed -n 's/^project(tallyvine VERSION \([^ )]*\).*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in project() of CMakeLists.txt" >&2; exit 1; }
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct)}
name=tallyvine-$version
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-tarball.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$here/scripts/copy-sources.sh" "$work/$name"
rm -rf "$work/$name/debian"
# Modes by the executable bit alone, whatever the umask of the checkout.
find "$work/$name" -type d -exec chmod 0755 {} +
find "$work/$name" -type f -perm /111 -exec chmod 0755 {} +
find "$work/$name" -type f ! -perm /111 -exec chmod 0644 {} +
mkdir -p "$out"
(cd "$work" && LC_ALL=C tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
   --mtime="@$epoch" -cf - "$name") | xz -T1 -6 >"$out/$name.tar.xz.new"
mv "$out/$name.tar.xz.new" "$out/$name.tar.xz"
echo "$out/$name.tar.xz"
