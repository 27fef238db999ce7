#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, then builds (a warning is an error) and runs
# every test headless: once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time. Between them it builds the program with Unix
# Makefiles in parallel, as distributions do, and the Debian package, checked by lintian and
# hardening-check. Every build is a preset's, in out/PRESET (the package in out/package). JOBS
# (the number of processors by default) sets how many compilers and tests run at once.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" tests
jobs=${JOBS:-$(nproc)}
# The test presets (CMakePresets.json) give the tests their environment: the offscreen platform,
# the sanitizers' options and the time limits. Qt warns in every program it starts without a
# runtime folder of the user's own (mode 0700); the tests get a private one, which also keeps
# their sockets apart from a desktop session's.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-runtime.XXXXXX")
export XDG_RUNTIME_DIR
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-test.XXXXXX")
trap 'rm -rf "$XDG_RUNTIME_DIR" "$work"' EXIT

echo "== formatting"
"$here/scripts/check-format.sh"

echo "== plain build"
"$here/scripts/build.sh" ci
(cd "$here" && ctest --preset ci -j "$jobs")

echo "== the program alone with Unix Makefiles, in parallel"
"$here/scripts/build.sh" makefiles >/dev/null

echo "== Debian package, checked by lintian and hardening-check"
"$here/scripts/package.sh"
lintian --fail-on error,warning --info --pedantic "$here"/out/package/tallyvine_*.changes
echo "lintian found no error or warning"
dpkg-deb -x "$here"/out/package/tallyvine_*_amd64.deb "$work/deb"
# hardening-check finds Fortify only by a call the compiler chose to check, and in this program it
# chose none (it reports memcpy, memmove and memset unchecked), so the compile flags are read
# instead; control-flow protection needs a C runtime built with it, which Debian 12 lacks.
hardening-check --nofortify --nocfprotection "$work/deb/usr/games/tallyvine"
grep -q -- '-D_FORTIFY_SOURCE=[23]' "$here"/out/package/tallyvine-*/obj-*/CMakeFiles/tallyvine.dir/flags.make ||
  { echo "the package's program was compiled without Fortify"; exit 1; }

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/scripts/build.sh" asan
(cd "$here" && ctest --preset asan -j "$jobs")

if [ -x "$here/scripts/fuzz.sh" ]; then
  echo "== fuzzing"
  "$here/scripts/fuzz.sh"
fi
