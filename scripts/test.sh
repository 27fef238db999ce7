#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, then builds (a warning is an error) and runs
# every test headless: once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time. Between them it builds the program with Unix
# Makefiles in parallel, as distributions do, and the Debian package, checked by lintian and
# hardening-check; last, the package is built, checked and installed on Debian 13 in a fresh
# root (scripts/debian-check.sh; DEBIAN_RELEASE=sid for sid). Every build is a preset's, in
# out/PRESET (the package in out/package). JOBS (the number of processors by default) sets how
# many compilers and tests run at once.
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
"$here/scripts/lint-package.sh"
dpkg-deb -x "$here"/out/package/tallyvine_*_amd64.deb "$work/deb"
# hardening-check finds Fortify only by a call the compiler chose to check, and in this program it
# chose none (it reports memcpy, memmove and memset unchecked), so the compile flags are read
# instead: the program must have been compiled with every hardening flag dpkg-buildflags gives
# for the package's options. The marks of control-flow protection (x86's IBT and SHSTK) and of
# branch protection (AArch64's BTI and PAC) stand on a program only when every object linked in
# has them, the C runtime's start files included; where those lack them (Debian 12's and 13's
# have neither), hardening-check is not asked for that mark, but the flag is.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
start_notes=$(readelf -n "/usr/lib/$multiarch/Scrt1.o" 2>/dev/null || true)
unmarked=(--nofortify)
grep -q 'x86 feature: IBT, SHSTK' <<<"$start_notes" || unmarked+=(--nocfprotection)
if grep -q nobranchprotection "$(command -v hardening-check)"; then
  grep -q 'AArch64 feature: BTI, PAC' <<<"$start_notes" || unmarked+=(--nobranchprotection)
fi
hardening-check "${unmarked[@]}" "$work/deb/usr/games/tallyvine"
flags=$(ls "$here"/out/package/tallyvine-*/obj-*/CMakeFiles/tallyvine.dir/flags.make)
for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) \
            $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS); do
  case $flag in
    -fstack-protector* | -fstack-clash-protection | -fcf-protection* | -mbranch-protection=* | -D_FORTIFY_SOURCE=*)
      grep -q -e " $flag\( \|\$\)" "$flags" || { echo "the package's program was compiled without $flag"; exit 1; } ;;
  esac
done

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/scripts/build.sh" asan
(cd "$here" && ctest --preset asan -j "$jobs")

if [ -x "$here/scripts/fuzz.sh" ]; then
  echo "== fuzzing"
  "$here/scripts/fuzz.sh"
fi

# Debian 13 (or DEBIAN_RELEASE) in a fresh minimal root: the package set by the project's own
# install script, the package built with its tests, lintian, the installed game and its
# autopkgtests; each step's time is shown.
echo "== the Debian package on ${DEBIAN_RELEASE:-trixie}, in a fresh root"
"$here/scripts/debian-check.sh" "${DEBIAN_RELEASE:-trixie}"
