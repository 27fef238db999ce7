#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# onwayland.sh DRIVER GAME RUN_DIR: starts a private Xvfb, weston on it (its x11 backend gives
# the compositor a seat with a keyboard and a pointer) with a private runtime folder, and then:
# the game itself, whose Wayland requests show the app id it gives its windows; and DRIVER, which
# plays the title, both prompts, a hand, Save and Load natively on Wayland.
# Exits 77 (skipped) where weston or Qt's Wayland platform plugin are missing.
set -uo pipefail
driver=$1 game=$2 rundir=$3
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null ||
  echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
xvfb= weston= game_pid=
cleanup() {
  for pid in $game_pid $weston $xvfb; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME" "$work/play"
cp "$rundir"/*.ICO "$work/play/"

for display in $(seq 181 220); do
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=:$display weston --backend=x11-backend.so --use-pixman --socket=tallyvine-test \
  --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tallyvine-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tallyvine-test" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=tallyvine-test QT_QPA_PLATFORM=wayland
unset DISPLAY
failures=0

# The game's own windows carry the desktop file's name as their app id.
(cd "$work/play" && WAYLAND_DEBUG=client exec "$game") 2>"$work/game.log" >/dev/null &
game_pid=$!
for _ in $(seq 100); do grep -q 'set_app_id' "$work/game.log" && break; sleep 0.1; done
appid=$(grep -o 'set_app_id("[^"]*")' "$work/game.log" | sort -u)
echo "the game's windows: $appid"
[ "$appid" = 'set_app_id("com.zentrova.tallyvine")' ] || { echo "FAIL: app id"; failures=1; }
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

(cd "$work/play" && timeout 60 "$driver") || { echo "FAIL: the game did not play through"; failures=1; }
[ "$failures" -eq 0 ] || { echo "weston's log:"; tail -20 "$work/weston.log"; }
exit "$failures"
