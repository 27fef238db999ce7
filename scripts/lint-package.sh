#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what scripts/package.sh built with lintian: the .changes, which names the source package
# (the release tarball and debian/, as an upload carries them) and the binary packages:
#   scripts/lint-package.sh
# Fails on any error or warning, pedantic tags shown.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
changes=$(ls "$here"/out/package/tallyvine_*.changes 2>/dev/null) ||
  { echo "no .changes in out/package: build the package first (scripts/package.sh)"; exit 1; }
lintian --fail-on error,warning --info --pedantic "$changes" ||
  { status=$?; echo "lintian found errors or warnings"; exit "$status"; }
echo "lintian found no error or warning"
