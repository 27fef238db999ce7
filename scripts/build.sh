#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build folder from a preset of CMakePresets.json (dev unless told):
#   scripts/build.sh [--preset NAME] DIR [cmake options...]
set -euo pipefail
preset=dev
if [ "${1:-}" = --preset ]; then
  preset=$2
  shift 2
fi
dir=$1; shift
cmake -S "$(dirname "$0")/.." --preset "$preset" -B "$dir" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
