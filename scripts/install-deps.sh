#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of one set that are not installed yet:
#   scripts/install-deps.sh game     what building and running the game needs (scripts/play.sh)
#   scripts/install-deps.sh package  the game's set and debian/control's Build-Depends, with the
#                                    tools of the tests the package build runs (scripts/package.sh)
#   scripts/install-deps.sh tests    the package's set and the tools of every test: the display,
#                                    the window managers, the screen reader, the compositors and
#                                    clang-format (scripts/test.sh)
#   scripts/install-deps.sh ci       the tests' set and what CI adds: clang for the sanitizers and
#                                    the fuzzing, lintian and hardening-check, debootstrap and git
#                                    for the Debian root and the release tarball, Google Benchmark
#                                    (scripts/ci.sh, bench/measure.sh)
# Without an argument it installs the tests' set. Says what it will install before it asks apt
# (with sudo where this is not root), and shows apt's own summary of the cost.
set -euo pipefail
set_name=${1:-tests}

# The compiler, the build tools and Qt. qt6-base-dev brings moc and rcc (qt6-base-dev-tools) and
# libgl-dev, which Qt's CMake files look for before they give Qt6::Gui. qt6-tools-dev gives
# CMake Qt's LinguistTools and qt6-l10n-tools their lupdate and lrelease, which build the game's
# catalogues; qt6-translations-l10n holds Qt's own catalogues, which put the standard buttons of
# messages and prompts in the player's language; libicu-dev spells a name of any script in the
# Latin letters a saved game holds. The fonts stand in for the faces the windows ask for
# (Liberation, Kaushan Script) and give dialogs and menus their default face; VL Gothic
# (fonts-vlgothic, 2.2 MB to download, 8 MB on disk) gives Japanese its kana and kanji, which
# none of them has.
game=(cmake g++ ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
      libicu-dev fonts-liberation2 fonts-dejavu-core fonts-kaushanscript fonts-vlgothic)
# debian/control's Build-Depends beyond the game's set: debhelper (which brings dpkg-dev and
# file), GoogleTest and the validators of the menu entry and the metainfo (desktop-file-utils,
# appstream) and gio (libglib2.0-bin), which starts the menu entry from odd paths, for the tests
# the package build runs; build-essential, which dpkg-buildpackage requires of every build though
# no package names it; xz-utils for the release tarball.
package=("${game[@]}" build-essential dpkg-dev debhelper file libgtest-dev libgmock-dev
         desktop-file-utils appstream libglib2.0-bin xz-utils)
# Xvfb, openbox, xdotool, xprop and xev (x11-utils) and ImageMagick's import for the real
# window; clang-format for the formatting check; Orca, speech-dispatcher, at-spi and pyatspi with a
# private D-Bus for the screen-reader tests; the databases of file types and menu entries for the
# saved-game type; weston, mutter (GNOME's compositor) and Qt's Wayland platform for the game on
# Wayland; Qt's private GUI headers, with which a test queues clicks in the window system's queue.
tests=("${package[@]}"
       xvfb openbox xdotool x11-utils imagemagick clang-format
       orca speech-dispatcher speech-dispatcher-audio-plugins libao4 at-spi2-core python3-pyatspi
       dbus shared-mime-info weston mutter qt6-wayland qt6-base-private-dev)
# The release's own clang (14 on Debian 12, 19 on Debian 13) with its runtime, which holds
# libFuzzer and the sanitizers; lintian to check the package and hardening-check (devscripts)
# for its program; debootstrap for the package's check in a fresh Debian root; git for the
# release tarball; Google Benchmark for bench/measure.sh.
ci=("${tests[@]}" clang libclang-rt-dev lintian devscripts debootstrap git libbenchmark-dev)

case $set_name in
  game) pkgs=("${game[@]}") ;;
  package) pkgs=("${package[@]}") ;;
  tests) pkgs=("${tests[@]}") ;;
  ci) pkgs=("${ci[@]}") ;;
  *)
    echo "usage: $0 game|package|tests|ci" >&2
    exit 2
    ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing ${#missing[@]} Debian packages for the $set_name set, with what they need:"
echo "${missing[*]}" | fold -s -w 94 | sed 's/ *$//; s/^/  /'
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "run this as root, or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Updating apt's package lists..."
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# apt's summary (what is new, how much to fetch and how much disk) stays; the lines apt prints
# for every file it fetches and dpkg for every package it unpacks and sets up are each replaced
# by one line saying what is going on. Errors and warnings, dpkg's included, are on other lines
# and pass through, and apt's exit status is kept.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}" |
  awk '/^Get:[0-9]+ / { if (!fetching++) print "Fetching the packages..."; fflush(); next }
       /^(Selecting previously unselected package|Preparing to unpack|Unpacking|Setting up|Processing triggers for|update-alternatives: using) |^\(Reading database / {
         if (!unpacking++) print "Unpacking and setting up the packages..."; fflush(); next }
       { print; fflush() }'
echo "Installed the $set_name set."
