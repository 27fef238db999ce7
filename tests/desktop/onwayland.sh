#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# onwayland.sh COMPOSITOR DRIVER GAME RUN_DIR: on a private X display (scripts/under-x.sh), the
# compositor with a private runtime folder: weston (its x11 backend gives the compositor a seat
# with a keyboard and a pointer) or mutter, GNOME's (headless, on a virtual monitor, in a D-Bus
# session of its own); and then:
# the game itself, whose Wayland requests show the app id it gives its windows; and DRIVER, which
# plays the title, both prompts, a hand, Save and Load natively on Wayland, each dialog standing
# over the window it belongs to.
# Exits 77 (skipped) where the compositor or Qt's Wayland platform plugin are missing.
set -uo pipefail
compositor=$1 driver=$2 game=$3 rundir=$4
case $compositor in
  weston | mutter) ;;
  *) echo "unknown compositor $compositor"; exit 2 ;;
esac
command -v "$compositor" >/dev/null || { echo "SKIP: $compositor is not installed"; exit 77; }
if [ "$compositor" = mutter ] && [ -z "${TV_MUTTER_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
fi
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null ||
  echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
if [ -z "${TV_PRIVATE_DISPLAY:-}" ]; then
  TV_PRIVATE_DISPLAY=1 exec "$(dirname "$0")/../../scripts/under-x.sh" --bare "$0" "$@"
fi

# mutter asks for a session bus of its own, which it must not share with the desktop's.
if [ "$compositor" = mutter ] && [ -z "${TV_MUTTER_SESSION:-}" ]; then
  TV_MUTTER_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
weston= game_pid=
cleanup() {
  for pid in $game_pid $weston; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME" "$work/play"
cp "$rundir"/*.ICO "$work/play/"

if [ "$compositor" = weston ]; then
  weston --backend=x11-backend.so --use-pixman --socket=tallyvine-test \
    --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
else
  mutter --wayland --headless --no-x11 --virtual-monitor 1280x1024 \
    --wayland-display=tallyvine-test >"$work/weston.log" 2>&1 &
fi
weston=$!
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/tallyvine-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tallyvine-test" ] || { echo "FAIL: $compositor did not start"; cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=tallyvine-test QT_QPA_PLATFORM=wayland
unset DISPLAY
failures=0

# The game's own windows carry the desktop file's name as their app id.
(cd "$work/play" && WAYLAND_DEBUG=client exec "$game") 2>"$work/game.log" >/dev/null &
game_pid=$!
for _ in $(seq 300); do grep -q 'set_app_id' "$work/game.log" && break; sleep 0.1; done
appid=$(grep -o 'set_app_id("[^"]*")' "$work/game.log" | sort -u)
echo "the game's windows: $appid"
[ "$appid" = 'set_app_id("com.zentrova.tallyvine")' ] || { echo "FAIL: app id"; failures=1; }
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

# Qt's Wayland plugins and libwayland-client keep allocations to the end of the process, some
# from a plugin already unloaded by then (which LeakSanitizer cannot name to be suppressed); the
# game's own memory is checked for leaks by every other test of the sanitizer build.
(cd "$work/play" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 150 "$driver") || { echo "FAIL: the game did not play through"; failures=1; }
[ "$failures" -eq 0 ] || { echo "$compositor's log:"; tail -20 "$work/weston.log"; }
exit "$failures"
