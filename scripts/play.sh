#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it in build/run, beside its suit pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" game
"$here/scripts/build.sh" "$here/build" -DTALLYVINE_TESTS=OFF
cd "$here/build/run"
exec "$here/build/tallyvine"
