#!/usr/bin/env bash
# Installs what is missing, builds the game for release and packages it as a .deb:
#   scripts/package.sh [BUILD_DIR]     (default build-package; the .deb is left in BUILD_DIR)
# Install it with: sudo apt-get install ./BUILD_DIR/tallyvine_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-package}")
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" --preset package "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tallyvine_*.deb
