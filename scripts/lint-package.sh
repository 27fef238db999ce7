#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what scripts/package.sh built with lintian: the .changes, which names the source package
# (the release tarball and debian/, as an upload carries them) and the binary packages:
#   scripts/lint-package.sh
# Fails on any error or warning, pedantic tags shown. One remark is let pass, and only where it
# is the lintian's own gap: a lintian that does not know a tag the package's overrides name
# (Debian 12's knows no appstream-metadata-validation-failed) calls that override alien-tag.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
changes=$(ls "$here"/out/package/tallyvine_*.changes 2>/dev/null) ||
  { echo "no .changes in out/package: build the package first (scripts/package.sh)"; exit 1; }
report=$(lintian --fail-on none --info --pedantic "$changes" 2>&1)
printf '%s\n' "$report"
unknown=()
for tag in $(sed -n 's/^tallyvine: \([a-z0-9-]*\) .*/\1/p' "$here/debian/tallyvine.lintian-overrides"); do
  lintian-explain-tags "$tag" >/dev/null 2>&1 || unknown+=("$tag")
done
faults=$(grep -E '^[EW]: ' <<<"$report" || true)
for tag in "${unknown[@]}"; do
  echo "this lintian does not know $tag, named by an override"
  faults=$(grep -vE "^E: tallyvine: alien-tag $tag \[usr/share/lintian/overrides/tallyvine:[0-9]+\]\$" <<<"$faults" || true)
done
[ -z "$faults" ] || { echo "lintian found errors or warnings"; exit 1; }
echo "lintian found no error or warning"
