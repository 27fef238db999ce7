#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds (a warning is an error) and runs
# every test headless: once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== formatting"
"$here/scripts/check-format.sh"

echo "== plain build"
"$here/scripts/build.sh" --preset ci "$here/build-ci/plain"
ctest --test-dir "$here/build-ci/plain" --output-on-failure -j "$jobs" --timeout 600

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
