#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with a small window manager, waits for its window, takes a
# screenshot and checks the program is still running: scripts/smoke.sh PROGRAM RUNDIR SHOT.png
set -euo pipefail
program=$1 rundir=$2 shot=$3
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
workdir=$(mktemp -d)
cleanup() { kill "$app" "$wm" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$workdir"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$workdir/display")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.3
(cd "$rundir" && exec "$program") &
app=$!
found=""
for _ in $(seq 150); do
  if xdotool search --onlyvisible --name "^Tallyvine 1.0$" >/dev/null 2>&1; then found=1; break; fi
  kill -0 "$app" 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
  sleep 0.1
done
[ -n "$found" ] || { echo "no window titled 'Tallyvine 1.0' within 15 s"; exit 1; }
sleep "${SMOKE_SETTLE:-1.5}"
import -window root "$shot"
kill -0 "$app" 2>/dev/null || { echo "the program ended after showing its window"; exit 1; }
echo "window shown; screenshot in $shot"
