#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game for release and packages it as a .deb:
#   scripts/package.sh [BUILD_DIR]     (default build-package; the .deb is left in BUILD_DIR)
# Install it with: sudo apt-get install ./BUILD_DIR/tallyvine_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-package}")
"$here/scripts/install-deps.sh" package
# The flags Debian builds its own packages with, with every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
"$here/scripts/build.sh" --preset package "$build" \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build"/tallyvine_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tallyvine_*.deb
