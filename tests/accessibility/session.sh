#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one accessibility client against the real game on a desktop of its own:
#   tests/accessibility/session.sh PROGRAM RUNDIR OUTDIR [--client-starts-game] CLIENT [ARGS...]
# It makes a private HOME and XDG_RUNTIME_DIR, starts a private session bus, a private display
# with openbox (scripts/under-x.sh), the accessibility bus and the game (from a copy of RUNDIR, so saved games land in a scratch
# folder), then runs CLIENT with OUTDIR in TV_OUT. With --client-starts-game the client starts
# the game itself, with the command in TV_START_GAME. Everything the session started is ended
# when the client returns or the time runs out. Exit 77 means a tool the client needs is
# missing, which CTest reports as skipped. TV_LANGUAGE sets the desktop's language (LANGUAGE) for
# the whole session, the game's included; without it the session is English.
set -euo pipefail
python=/usr/bin/python3
under_x=$(cd "$(dirname "$0")/../../scripts" && pwd)/under-x.sh
limit=${TV_SESSION_SECONDS:-100}

if [ "${1:-}" != "--inside" ]; then
  program=$1 rundir=$2 outdir=$3
  shift 3
  client_starts_game=0
  if [ "${1:-}" = "--client-starts-game" ]; then client_starts_game=1; shift; fi
  for tool in Xvfb openbox xprop xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
  mkdir -p "$outdir"
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/tallyvine-a11y.XXXXXX")
  mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/run"
  chmod 700 "$scratch/runtime"
  cp "$rundir"/*.ICO "$scratch/run/" 2>/dev/null || true
  # Every process of the session inherits TV_SESSION_MARKER, so the end finds and stops exactly
  # those, also the ones that leave their parent (bus daemons, speech-dispatcher).
  stop_session() {
    local pids pid
    for _ in 1 2 3; do
      pids=$(grep -lzxF "TV_SESSION_MARKER=$scratch" /proc/[0-9]*/environ 2>/dev/null |
             sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | grep -vx "$$" || true)
      [ -n "$pids" ] || break
      for pid in $pids; do kill -TERM "$pid" 2>/dev/null || true; done
      sleep 0.5
      for pid in $pids; do kill -KILL "$pid" 2>/dev/null || true; done
    done
    rm -rf "$scratch"
  }
  trap stop_session EXIT
  # The session starts from a clean environment; only a sanitizer build's options go with it.
  sanitizers=()
  for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!var+set}" ] || sanitizers+=("$var=${!var}")
  done
  set +e
  env -i PATH="/usr/local/bin:/usr/bin:/bin" HOME="$scratch/home" \
      XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/home/.config" \
      XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
      "${sanitizers[@]}" TMPDIR="$scratch" LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE="${TV_LANGUAGE:-}" \
      PYTHONDONTWRITEBYTECODE=1 \
      TV_SESSION_MARKER="$scratch" TV_CLIENT_STARTS_GAME="$client_starts_game" \
      TV_PROGRAM="$program" TV_RUN="$scratch/run" TV_OUT="$outdir" TV_SCRATCH="$scratch" \
      timeout -k 5 "$limit" dbus-run-session -- "$under_x" "$0" --inside "$@"
  status=$?
  set -e
  [ "$status" -eq 124 ] && echo "FAIL: the session ran out of its $limit seconds"
  exit "$status"
fi

shift
# Asking the session bus for the accessibility bus starts it (at-spi-bus-launcher, which
# starts the registry); the game and the clients then find it the same way.
for _ in $(seq 600); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done
cat >"$TV_SCRATCH/start-game" <<'END'
#!/bin/sh
cd "$TV_RUN" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$TV_PROGRAM" \
  >"$TV_SCRATCH/game.log" 2>&1
END
chmod +x "$TV_SCRATCH/start-game"
export TV_START_GAME="$TV_SCRATCH/start-game"
# A screen reader is normally running before a program starts; a client that needs that order
# starts the game itself with $TV_START_GAME.
if [ "${TV_CLIENT_STARTS_GAME:-}" != 1 ]; then
  "$TV_START_GAME" &
fi
set +e
"$@"
status=$?
set -e
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -s "$TV_SCRATCH/game.log" ]; then
  echo "-- the game's output:"; tail -n 20 "$TV_SCRATCH/game.log"
fi
exit "$status"
