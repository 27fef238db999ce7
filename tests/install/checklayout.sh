#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder (DESTDIR) and checks that a desktop finds everything
# the program needs there, and that install_manifest.txt lists every file installed:
#   tests/install/checklayout.sh BUILD_DIR
set -euo pipefail
build=$1
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
# The menu entry and the manual page name the prefix the build was configured with.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
gamesdir=$(sed -n 's/^TALLYVINE_INSTALL_GAMESDIR:STRING=//p' "$build/CMakeCache.txt")
docs=$(sed -n 's/^TALLYVINE_INSTALL_DOCS:BOOL=//p' "$build/CMakeCache.txt")
DESTDIR=$destdir cmake --install "$build" >/dev/null
prefix=$destdir$configured

missing=0
need() {
  if [ ! -s "$prefix/$1" ]; then
    echo "not installed: $1"
    missing=1
  fi
}
# Debian keeps the programs of games in games/.
need "$gamesdir/tallyvine"
[ -x "$prefix/$gamesdir/tallyvine" ] || { echo "$gamesdir/tallyvine is not executable"; missing=1; }
# The program shows its own copies of the suit pictures; no file of them is installed.
[ ! -e "$prefix/share/tallyvine" ] || { echo "share/tallyvine is installed"; missing=1; }
entry=share/applications/com.zentrova.tallyvine.desktop
need "$entry"
need share/metainfo/com.zentrova.tallyvine.metainfo.xml
need share/man/man6/tallyvine.6.gz
compressed=(share/man/man6/tallyvine.6.gz)
# A package build may leave the licence terms to the packaging tools.
if [ "$docs" != OFF ]; then
  need share/doc/tallyvine/LICENSE
elif [ -e "$prefix/share/doc/tallyvine" ]; then
  echo "share/doc/tallyvine is installed though TALLYVINE_INSTALL_DOCS is off"
  missing=1
fi
# Compressed without a name or a time stamp, so that a rebuild gives the same bytes.
for file in "${compressed[@]}"; do
  if [ -s "$prefix/$file" ]; then
    gzip -t "$prefix/$file" || { echo "$file is not gzip"; missing=1; }
    [ "$(od -An -tu1 -j4 -N4 "$prefix/$file" | tr -s ' ')" = " 0 0 0 0" ] ||
      { echo "$file carries a time stamp"; missing=1; }
  fi
done

# The menu entry starts the installed program by its full path, so a desktop whose PATH lacks
# games/ starts it as well, and stays valid with that path in it; it takes the saved game to open.
exec=$(sed -n 's/^Exec=//p' "$prefix/$entry")
icon=$(sed -n 's/^Icon=//p' "$prefix/$entry")
[ "$exec" = "$configured/$gamesdir/tallyvine %f" ] || { echo "the menu entry runs '$exec'"; missing=1; }
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$prefix/$entry" 2>&1) || true
  [ -z "$report" ] || { echo "the installed menu entry: $report"; missing=1; }
fi
[ "$(stat -c %a "$prefix/$entry")" = 644 ] || { echo "$entry is not mode 644"; missing=1; }
for size in 16 32 48 64 128 256; do
  file=share/icons/hicolor/${size}x${size}/apps/$icon.png
  need "$file"
  if [ -s "$prefix/$file" ]; then
    read -r width height < <(file -b "$prefix/$file" | sed -n 's/.* \([0-9]*\) x \([0-9]*\).*/\1 \2/p')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
      { echo "$file is ${width}x${height}"; missing=1; }
  fi
done

# Every file installed is in the manifest, and every file of the manifest was installed: an
# uninstall by the manifest (xargs rm < install_manifest.txt) leaves nothing behind.
installed=$(cd "$destdir" && find . ! -type d | sed 's|^\.||' | sort)
listed=$(sed "s|^$destdir||" "$build/install_manifest.txt" | sort)
if [ "$installed" != "$listed" ]; then
  echo "install_manifest.txt and the installed files differ (< installed, > listed):"
  diff <(echo "$installed") <(echo "$listed") | grep '^[<>]' || true
  missing=1
fi
exit "$missing"
