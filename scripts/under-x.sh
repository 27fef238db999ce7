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
# The display's number is one no X server uses, here or in another root. A server listens on a
# file socket in /tmp/.X11-unix, seen only in its own root, and on an abstract socket, which
# every root sharing this network namespace shares; clients try the abstract one first. Xvfb's
# own choice (-displayfd) looks at the files alone, so in a chroot it can take a number a server
# outside uses, and the programs here would then reach that server in place of this one. The
# number is drawn at random, so that tests starting at once rarely try the same; one that
# another server takes first is given up for the next.
display=
for _ in $(seq 30); do
  n=$((100 + RANDOM % 900))
  [ ! -e "/tmp/.X$n-lock" ] || continue
  ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null || continue
  # Xvfb writes the number to -displayfd once it takes connections.
  rm -f "$workdir/display"
  Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
  server=$!
  # A busy machine may take a while to start them; each wait is for a sign, with a bound.
  for _ in $(seq 600); do
    [ -s "$workdir/display" ] && { display=$n; break; }
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  if [ -n "$display" ]; then
    pids+=("$server")
    break
  fi
  kill "$server" 2>/dev/null || true
done
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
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
  # It names it early in its start-up, though, and a window mapped before it runs its event loop
  # stays unmapped until some other event comes: openbox reads the request into a queue of its
  # own as it starts, then sleeps on the connection, and on a private display no other event may
  # ever come. It is ready once it has managed a window mapped after that sign (a probe window,
  # gone before the command starts) and let it go again; a property set on the root window while
  # this waits wakes it each time.
  until_openbox() { # CONDITION...: waits, waking openbox, until CONDITION holds
    for _ in $(seq 600); do
      "$@" && return 0
      xprop -root -f _UNDER_X_WAKE 8s -set _UNDER_X_WAKE 1 2>/dev/null || true
      sleep 0.05
    done
    echo "openbox did not take a window within 30 s"
    return 1
  }
  managed() { xprop -name under-x-probe WM_STATE 2>/dev/null | grep -q "window state"; }
  no_clients() { ! xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "0x"; }
  xev -name under-x-probe -geometry 1x1+0+0 >/dev/null 2>&1 &
  probe=$!
  pids+=("$probe")
  until_openbox managed
  kill "$probe"
  wait "$probe" 2>/dev/null || true
  until_openbox no_clients
  xprop -root -remove _UNDER_X_WAKE 2>/dev/null || true
fi
"$@"
