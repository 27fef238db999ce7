#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X display (Xvfb, 1280x1024, 24 bits), by default with a small window
# manager (openbox), as a desktop would give the program its windows, focus and activation:
#   scripts/under-x.sh [--bare] COMMAND [ARGS...]
# --bare leaves the window manager out. Every test that needs a display starts it here. The
# command gets DISPLAY and QT_QPA_PLATFORM=xcb; the display and the window manager end with it,
# and its exit status is this script's.
set -euo pipefail
window_manager=1
if [ "${1:-}" = --bare ]; then
  window_manager=0
  shift
fi
workdir=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
pids+=($!)
# A busy machine may take a while to start them; each wait is for a sign, with a bound.
for _ in $(seq 600); do [ -s "$workdir/display" ] && break; sleep 0.05; done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$workdir/display")"
export QT_QPA_PLATFORM=xcb
# The window manager and the GL drivers keep caches; theirs go with the display, not into HOME.
export XDG_CACHE_HOME=$workdir/cache
if [ "$window_manager" = 1 ]; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  # The window manager has taken the screen once it names its check window on the root window.
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
fi
"$@"
