#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and checks the Debian package in a fresh minimal root of a Debian release, as a
# packager of that release would:
#   scripts/debian-check.sh [RELEASE]      trixie (Debian 13) by default; sid works alike
# Each step is timed: making the root (scripts/debian-root.sh), installing the package set with
# scripts/install-deps.sh package, building the package with its tests (scripts/package.sh) as a
# normal user of the root (builder), as Debian's build machines do, from the release tarball made
# here (scripts/release-tarball.sh; DEB_BUILD_OPTIONS passes through, so nocheck builds without
# the tests), lintian --fail-on error,warning --pedantic on the .changes, installing the .deb with
# apt and running tallyvine --version, and the package's own autopkgtests (debian/tests) on the
# installed game. BUILDS=N builds the package N times in a row (each from scratch), to show the
# build's tests hold on a busy machine.
# Nothing is cached between runs: every package comes from the mirror again. The packages,
# the build log and the versions of the release's tools are left in out/debian-RELEASE; the root
# (in TMPDIR, or /var/tmp) is removed at the end, whatever happened. Needs root, or sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-trixie}
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "run this as root, or install sudo" >&2; exit 1; }
  exec sudo --preserve-env=DEB_BUILD_OPTIONS,JOBS,TMPDIR,BUILDS "$0" "$@"
fi
out=$here/out/debian-$release
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/tallyvine-$release.XXXXXX")
root=$work/root
times=()
# What the build left (packages, logs, the source package) is kept in out/debian-RELEASE, and
# the steps' times are shown, also after a failure.
finish() {
  local status=$?
  cp -r "$root/build/tallyvine/out/package/." "$out/" 2>/dev/null || true
  rm -rf "$out"/tallyvine-*/ "$out"/source/tallyvine-*/
  # The mounts a command in the root needs live in its own namespaces (scripts/debian-root.sh),
  # so removing the root can never reach the host's /dev or /proc.
  rm -rf --one-file-system "$work"
  echo "== $release: $([ "$status" -eq 0 ] && echo "every step passed" || echo "FAILED")"
  printf '%s\n' "${times[@]}" | tee "$out/times"
}
trap finish EXIT
run() { "$here/scripts/debian-root.sh" --run "$root" "$@"; }
step() { # NAME COMMAND...: runs one step and notes its time
  local name=$1 start=$SECONDS status=0
  shift
  echo "-- $name"
  "$@" || status=$?
  times+=("$(printf '%-52s %4d s%s' "$name" $((SECONDS - start)) "$([ "$status" -eq 0 ] || echo "  FAILED")")")
  return "$status"
}

tarball=$("$here/scripts/release-tarball.sh" "$work/tarball")
step "debootstrap --variant=minbase $release" "$here/scripts/debian-root.sh" "$release" "$root"
"$here/scripts/copy-sources.sh" "$root/build/tallyvine"
"$here/scripts/copy-sources.sh" "$root/build/tests-source"
cp "$tarball" "$root/build/"
step "install-deps.sh package" run /build/tallyvine/scripts/install-deps.sh package
run sh -c 'for p in qt6-base-dev g++ cmake debhelper; do dpkg-query -W -f "\${Package} \${Version}\n" $p; done' |
  tee "$out/versions"
# The package is built by a user of the root without privileges, as a build machine builds it.
run useradd --create-home --shell /bin/sh builder
run chown -R builder:builder /build/tallyvine
as_builder() { run setpriv --reuid=builder --regid=builder --init-groups env HOME=/home/builder "$@"; }
for build in $(seq "${BUILDS:-1}"); do
  step "package.sh as builder, build $build (DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-})" \
    as_builder env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" JOBS="${JOBS:-$(nproc)}" \
    ORIG_TARBALL="/build/${tarball##*/}" /build/tallyvine/scripts/package.sh
done

step "apt-get install lintian" run apt-get install -y -qq --no-install-recommends lintian >/dev/null
run dpkg-query -W -f '${Package} ${Version}\n' lintian | tee -a "$out/versions"
step "lintian --fail-on error,warning --pedantic" \
  run /build/tallyvine/scripts/lint-package.sh

step "apt-get install ./tallyvine_*.deb" \
  run sh -c 'apt-get install -y -qq --no-install-recommends /build/tallyvine/out/package/tallyvine_*_"$(dpkg --print-architecture)".deb >/dev/null'
run /usr/games/tallyvine --version

# The autopkgtests, by autopkgtest itself on the root with the package installed, from a copy of
# the sources without the build.
step "autopkgtest (debian/tests)" run sh -c '
  apt-get install -y -qq --no-install-recommends autopkgtest >/dev/null &&
  autopkgtest --no-built-binaries /build/tests-source/ -- null'
