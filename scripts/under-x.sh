#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on its own Xvfb display with a small window manager, as a desktop would give the
# program its windows, focus and activation: scripts/under-x.sh COMMAND [ARGS...]
set -euo pipefail
workdir=$(mktemp -d)
cleanup() { kill "$wm" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$workdir"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$workdir/display")"
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
wm=$!
# The window manager has taken the screen once it names its check window on the root window.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
"$@"
