#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing (scripts/install-deps.sh tests; sudo for apt alone),
# checks the formatting, builds the ci preset (a warning is an error) in out/ci and runs every
# test there, headless, the display ones on private displays and buses of their own. Runs as a
# normal user. JOBS (the number of processors by default) sets how many compilers and tests run
# at once. What CI runs beyond this is scripts/ci.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" tests
jobs=${JOBS:-$(nproc)}
# The test presets (CMakePresets.json) give the tests their environment: the offscreen platform
# and the time limits. Qt warns in every program it starts without a runtime folder of the
# user's own (mode 0700); the tests get a private one, which also keeps their sockets apart from
# a desktop session's.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-runtime.XXXXXX")
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== formatting"
"$here/scripts/check-format.sh"

echo "== build (ci preset)"
"$here/scripts/build.sh" ci

echo "== every test"
(cd "$here" && ctest --preset ci -j "$jobs")
