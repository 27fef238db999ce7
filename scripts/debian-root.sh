#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh minimal Debian root with debootstrap, or runs a command inside one:
#   scripts/debian-root.sh RELEASE DIR                 makes DIR (which must not exist yet) a
#                                                      fresh root of RELEASE (trixie, sid, ...)
#   scripts/debian-root.sh --run DIR COMMAND [ARG...]  runs COMMAND as root inside DIR
# Needs root and debootstrap. The mirror is the one this machine's apt uses for its own release
# (DEBIAN_MIRROR overrides it); the root gets the release's updates and security suites where
# it has them. A command runs in mount and process namespaces of its own, with /proc, /dev,
# /dev/pts, /dev/shm and /run mounted there only: whatever happens to it, those mounts and any
# process it leaves behind end with it, and the host never sees them, so removing the root with
# rm -rf cannot reach into the host's /dev. Services do not start inside the root.
set -euo pipefail

usage() {
  echo "usage: $0 RELEASE DIR | $0 --run DIR COMMAND [ARG...]" >&2
  exit 2
}
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap and chroot)" >&2; exit 1; }

if [ "${1:-}" = --run ]; then
  [ $# -ge 3 ] || usage
  root=$(cd "$2" && pwd)
  shift 2
  [ -x "$root/bin/sh" ] || { echo "$root is no Debian root" >&2; exit 1; }
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # The mounts made in the new mount namespace must not reach the host's, so its mounts are made
  # private. Where / is no mount point (inside a chroot, such as a root of this script's own)
  # that cannot be done, and is not needed while no mount here is shared with another namespace.
  propagation=private
  if ! awk '$5 == "/" { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    if grep -q ' shared:' /proc/self/mountinfo; then
      echo "/ is no mount point here and some mounts are shared: the root's mounts would leak" >&2
      exit 1
    fi
    propagation=unchanged
  fi
  # The new process namespace's first process is this shell; when it ends (and unshare ends it
  # when it is ended itself, even by SIGKILL), the kernel ends every process left in the
  # namespace, and the mount namespace with its mounts goes with them.
  # shellcheck disable=SC2016
  exec unshare --mount --pid --fork --kill-child --propagation "$propagation" -- bash -c '
    set -e
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      DEBIAN_FRONTEND=noninteractive PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' bash "$root" "$@"
fi

[ $# -eq 2 ] || usage
release=$1
dir=$2
[ ! -e "$dir" ] || { echo "$dir exists already; a fresh root needs a new folder" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "install debootstrap first" >&2; exit 1; }

# The mirror apt uses here for this machine's own release, or for sid (the first URI of the
# sources that name it, in either format), else Debian's own redirector.
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror_for() { # SUITE: the first URI of this machine's sources for SUITE
  local suite=$1 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    # deb [options] URI SUITE COMPONENT...
    awk -v s="$suite" '$1 == "deb" {
        sub(/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?/, ""); split($0, w)
        if (w[2] == s) { print w[1]; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    # Stanzas of Types:, URIs:, Suites: ... fields, apart by blank lines.
    awk -v s="$suite" 'BEGIN { RS = ""; FS = "\n" }
      { uri = ""; deb = 0; has = 0
        for (i = 1; i <= NF; i++) {
          n = split($i, w, /[[:space:]]+/)
          if (w[1] == "Types:") for (j = 2; j <= n; j++) if (w[j] == "deb") deb = 1
          if (w[1] == "URIs:") uri = w[2]
          if (w[1] == "Suites:") for (j = 2; j <= n; j++) if (w[j] == s) has = 1
        }
        if (deb && has && uri != "") { print uri; exit } }' "$f"
  done
}
mirror=${DEBIAN_MIRROR:-}
security=
for suite in "$host_release" sid unstable; do
  [ -z "$mirror" ] || break
  [ -n "$suite" ] || continue
  mirror=$(mirror_for "$suite" | head -n 1)
  security=$(mirror_for "$suite-security" | head -n 1)
done
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-${mirror%/debian}/debian-security}

echo "Making a fresh $release root in $dir from $mirror..."
log=$dir.debootstrap.log
debootstrap --variant=minbase --components=main "$release" "$dir" "$mirror" >"$log" 2>&1 ||
  { tail -n 30 "$log"; echo "debootstrap failed; its log is $log" >&2; exit 1; }
rm -f "$log"

suites=$release
case $release in
  sid | unstable | experimental) security= ;;
  *) suites="$release $release-updates" ;;
esac
{
  stanza='Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n'
  stanza="${stanza}Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
  # shellcheck disable=SC2059
  printf "$stanza" "$mirror" "$suites"
  # shellcheck disable=SC2059
  [ -z "$security" ] || printf "\n$stanza" "$security" "$release-security"
} >"$dir/etc/apt/sources.list.d/debian.sources"
rm -f "$dir/etc/apt/sources.list"
# A package's services are not started in the root: there is no init to own them.
printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
chmod 0755 "$dir/usr/sbin/policy-rc.d"
# A mirror that is a snapshot of the archive serves Release files past their Valid-Until date
# (sid's last a week); the root then accepts them, still checking their signatures, and says so.
if ! "$0" --run "$dir" apt-get update -qq 2>"$dir.update.log"; then
  cat "$dir.update.log" >&2
  grep -q 'is expired' "$dir.update.log" || exit 1
  echo "The mirror's $release suites are past their Valid-Until date; the root accepts them." >&2
  echo 'Acquire::Check-Valid-Until "false";' >"$dir/etc/apt/apt.conf.d/90valid-until"
  "$0" --run "$dir" apt-get update -qq
fi
rm -f "$dir.update.log"
echo "The $release root is ready: $("$0" --run "$dir" sh -c '. /etc/os-release; echo "$PRETTY_NAME"')"
