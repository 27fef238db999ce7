#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, then builds (a warning is an error) and runs
# every test headless: once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Qt warns in every program it starts without a runtime folder of the user's own (mode 0700);
# the tests get a private one, which also keeps their sockets apart from a desktop session's.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-runtime.XXXXXX")
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== formatting"
"$here/scripts/check-format.sh"

echo "== plain build"
"$here/scripts/build.sh" --preset ci "$here/build-ci/plain"
ctest --test-dir "$here/build-ci/plain" --output-on-failure -j "$jobs" --timeout 600

echo "== Debian package, checked by lintian"
"$here/scripts/package.sh" "$here/build-ci/package"
lintian --fail-on error,warning --info --pedantic "$here"/build-ci/package/tallyvine_*.deb
echo "lintian found no error or warning"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/scripts/build.sh" --preset asan "$here/build-ci/asan"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$here/build-ci/asan" --output-on-failure -j "$jobs" --timeout 900

if [ -x "$here/scripts/fuzz.sh" ]; then
  echo "== fuzzing"
  "$here/scripts/fuzz.sh"
fi
