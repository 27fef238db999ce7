#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (the release preset, without the tests) and starts it
# in out/release/run, beside its suit pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" game
"$here/scripts/build.sh" release
cd "$here/out/release/run"
exec "$here/out/release/tallyvine"
