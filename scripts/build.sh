#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one preset of CMakePresets.json, in its folder out/PRESET:
#   scripts/build.sh PRESET [cmake configure options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:?usage: scripts/build.sh PRESET [cmake options...]}
shift
cd "$here"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}"
