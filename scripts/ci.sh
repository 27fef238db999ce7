#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What CI runs beyond the test command (scripts/test.sh), in this order:
#   the program alone with Unix Makefiles, in parallel, as distributions build it (out/makefiles);
#   the Debian package from the release tarball (scripts/package.sh, out/package), checked by
#     lintian --pedantic and hardening-check;
#   every test under AddressSanitizer and UndefinedBehaviorSanitizer (out/asan);
#   the fuzz targets for a bounded time (scripts/fuzz.sh);
#   the release tarball (scripts/release-tarball.sh) built and tested with plain cmake,
#     cmake --build and ctest (but the machine label), without debian/ and outside git, as a
#     normal user;
#   the package built as a normal user with its tests, checked, installed and put through its
#     autopkgtests in a fresh root of Debian 13 (scripts/debian-check.sh; DEBIAN_RELEASE=sid
#     for sid).
# Installs what is missing first (scripts/install-deps.sh ci). Needs root or sudo for apt and
# the Debian root. JOBS (the number of processors by default) sets how many compilers and tests
# run at once.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" ci
jobs=${JOBS:-$(nproc)}
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-runtime.XXXXXX")
export XDG_RUNTIME_DIR
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-ci.XXXXXX")
trap 'rm -rf "$XDG_RUNTIME_DIR" "$work"' EXIT
times=()
step() { # NAME COMMAND...: runs one step and notes its time
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  times+=("$(printf '%-58s %4d s' "$name" $((SECONDS - start)))")
}

hardening() {
  local arch multiarch start_notes unmarked flags flag
  arch=$(dpkg --print-architecture)
  dpkg-deb -x "$here"/out/package/tallyvine_*_"$arch".deb "$work/deb"
  # hardening-check finds Fortify only by a call the compiler chose to check, and in this
  # program it chose none (it reports memcpy, memmove and memset unchecked), so the compile flags
  # are read instead: the program must have been compiled with every hardening flag
  # dpkg-buildflags gives for the package's options. The marks of control-flow protection (x86's
  # IBT and SHSTK) and of branch protection (AArch64's BTI and PAC) stand on a program only when
  # every object linked in has them, the C runtime's start files included; where those lack them
  # (Debian 12's and 13's have neither), hardening-check is not asked for that mark, but the flag
  # is.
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
        grep -q -e " $flag\( \|\$\)" "$flags" ||
          { echo "the package's program was compiled without $flag"; return 1; } ;;
    esac
  done
}

# The release tarball as another distribution gets it: unpacked outside any git checkout, built
# and tested by CMake alone, by a normal user (nobody, where CI runs as root). The tests bound to
# the machine's pace (label machine) ran in the test command already.
tarball() {
  local tarball as_user=()
  tarball=$("$here/scripts/release-tarball.sh" "$work/tarball")
  mkdir "$work/plain"
  tar -xJf "$tarball" -C "$work/plain"
  [ ! -e "$work"/plain/tallyvine-*/debian ] || { echo "the release tarball holds debian/"; return 1; }
  mkdir -m 0700 "$work/plain/runtime"
  mkdir "$work/plain/home"
  if [ "$(id -u)" -eq 0 ]; then
    # The work folder is root's own (mode 0700); nobody may pass through it to the build.
    chmod 0711 "$work"
    chown -R 65534:65534 "$work/plain"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  "${as_user[@]}" env HOME="$work/plain/home" XDG_RUNTIME_DIR="$work/plain/runtime" \
    sh -c 'cd "$1"/tallyvine-* && cmake -B build >/dev/null && cmake --build build --parallel "$2" >/dev/null &&
           { ctest --test-dir build -j "$2" -LE machine --output-on-failure >../ctest.log; status=$?;
             if [ "$status" -eq 0 ]; then tail -n 12 ../ctest.log; else cat ../ctest.log; fi;
             exit $status; }' sh "$work/plain" "$jobs"
}

step "the program with Unix Makefiles, in parallel" \
  sh -c '"$1/scripts/build.sh" makefiles >/dev/null' sh "$here"
step "the Debian package (scripts/package.sh)" "$here/scripts/package.sh"
step "lintian --pedantic" "$here/scripts/lint-package.sh"
step "hardening-check and the compile flags" hardening
step "build with AddressSanitizer and UBSan" "$here/scripts/build.sh" asan
step "every test under the sanitizers" sh -c 'cd "$1" && ctest --preset asan -j "$2"' sh "$here" "$jobs"
step "fuzzing (scripts/fuzz.sh)" "$here/scripts/fuzz.sh"
step "the release tarball with plain CMake, as a normal user" tarball
step "the package in a fresh ${DEBIAN_RELEASE:-trixie} root (scripts/debian-check.sh)" \
  "$here/scripts/debian-check.sh" "${DEBIAN_RELEASE:-trixie}"
printf '%s\n' "${times[@]}"
