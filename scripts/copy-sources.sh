#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the sources into a folder, as a build from a clean checkout would see them:
#   scripts/copy-sources.sh DEST
# In a git checkout that is the files git knows of and those it would add (with their changes
# not yet committed), without what .gitignore names; elsewhere everything but out/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?usage: scripts/copy-sources.sh DEST}
mkdir -p "$dest"
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard |
     xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
     tar --null -T - -cf -) | tar -xf - -C "$dest"
else
  (cd "$here" && tar --exclude=./out -cf - .) | tar -xf - -C "$dest"
fi
