#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private display with a window manager (scripts/under-x.sh), waits
# for its window, takes a screenshot and checks the program is still running:
#   scripts/smoke.sh PROGRAM RUNDIR SHOT.png
set -euo pipefail
if [ "${1:-}" != --on-private-display ]; then
  exec "$(dirname "$0")/under-x.sh" "$0" --on-private-display "$@"
fi
shift
program=$1 rundir=$2 shot=$3
app=
cleanup() { [ -z "$app" ] || kill "$app" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT
(cd "$rundir" && exec "$program") &
app=$!
found=""
for _ in $(seq 600); do
  if xdotool search --onlyvisible --name "^Tallyvine 1.0$" >/dev/null 2>&1; then found=1; break; fi
  kill -0 "$app" 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
  sleep 0.1
done
[ -n "$found" ] || { echo "no window titled 'Tallyvine 1.0' within 60 s"; exit 1; }
sleep "${SMOKE_SETTLE:-1.5}"
import -window root "$shot"
kill -0 "$app" 2>/dev/null || { echo "the program ended after showing its window"; exit 1; }
echo "window shown; screenshot in $shot"
