#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bykeys.sh DESKTOP DRIVER RUN_DIR: the game played by keys alone (DRIVER, bykeys.cpp) on a
# private X display (scripts/under-x.sh), the keys typed into that display with xdotool:
#   mutter   GNOME's compositor nested in the X display, which hands the X keyboard to its
#            Wayland clients (headless, its seat has no keyboard), in a D-Bus session of its own
#   weston   weston's x11 backend, which does the same
#   sway     sway (wlroots' x11 backend), the same again
#   kwin     KDE's kwin_wayland, windowed on the X display
#   x11      the game on the X display itself, with openbox
# Three runs: a new game saved, that game loaded from the title, and opened from the command line.
# Exits 77 (skipped) where the desktop, xdotool or Qt's Wayland platform plugin are missing.
set -uo pipefail
desktop=$1 driver=$2 rundir=$3
case $desktop in
  mutter | weston | sway | x11) ;;
  kwin) ;;
  *) echo "unknown desktop $desktop"; exit 2 ;;
esac
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }
if [ "$desktop" != x11 ]; then
  program=$desktop
  [ "$desktop" = kwin ] && program=kwin_wayland
  command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
  # kwin_wayland carries a file capability that a container may refuse to grant.
  "$program" --version >/dev/null 2>&1 || { echo "SKIP: $program cannot run here"; exit 77; }
  plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null ||
    echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
  ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
fi
if [ "$desktop" = sway ] && [ "$(id -u)" = 0 ]; then
  echo "SKIP: sway does not run as root"; exit 77
fi
if [ "$desktop" != x11 ] && [ "$desktop" != weston ] && [ -z "${TV_MUTTER_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
fi
if [ -z "${TV_PRIVATE_DISPLAY:-}" ]; then
  if [ "$desktop" = x11 ]; then
    TV_PRIVATE_DISPLAY=1 exec "$(dirname "$0")/../../scripts/under-x.sh" "$0" "$@"
  fi
  TV_PRIVATE_DISPLAY=1 exec "$(dirname "$0")/../../scripts/under-x.sh" --bare "$0" "$@"
fi
if [ "$desktop" != x11 ] && [ "$desktop" != weston ] && [ -z "${TV_MUTTER_SESSION:-}" ]; then
  TV_MUTTER_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
compositor=
cleanup() {
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home TV_KEYS_DISPLAY=$DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME" "$work/play"
cp "$rundir"/*.ICO "$work/play/"

if [ "$desktop" != x11 ]; then
  if [ "$desktop" = mutter ]; then
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --no-x11 \
      --wayland-display=tallyvine-keys >"$work/compositor.log" 2>&1 &
  elif [ "$desktop" = weston ]; then
    weston --backend=x11-backend.so --use-pixman --socket=tallyvine-keys \
      --width=1024 --height=768 --idle-time=0 >"$work/compositor.log" 2>&1 &
  elif [ "$desktop" = sway ]; then
    printf 'xwayland disable\noutput * mode 1024x768\n' >"$work/sway.conf"
    # sway names its socket itself, a free wayland-N of the private runtime folder.
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
      sway --unsupported-gpu -c "$work/sway.conf" >"$work/compositor.log" 2>&1 &
  else
    kwin_wayland --socket tallyvine-keys --width 1024 --height 768 --no-lockscreen \
      --no-global-shortcuts --no-kactivities >"$work/compositor.log" 2>&1 &
  fi
  compositor=$!
  socket=tallyvine-keys
  for _ in $(seq 100); do
    [ "$desktop" = sway ] && socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? 2>/dev/null | head -1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: $desktop did not start"; ls "$XDG_RUNTIME_DIR"; cat "$work/compositor.log"; exit 1; }
  # Without a window manager the X keyboard goes to the window under the pointer: the
  # compositor's.
  xdotool mousemove 1000 740
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  unset DISPLAY
fi

# sway marks a window urgent (a red title) when the program asks to activate a window the player
# is not at: a watch records every urgent window while the game plays.
watch=
if [ "$desktop" = sway ]; then
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
  export SWAYSOCK
  while :; do
    swaymsg -t get_tree 2>/dev/null | grep -q '"urgent": true' && echo urgent >>"$work/urgent"
    sleep 0.05
  done &
  watch=$!
fi

failures=0
for run in new load "open ann.sve"; do
  # shellcheck disable=SC2086 # the run's words are the driver's arguments
  (cd "$work/play" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 120 "$driver" $run) ||
    { echo "FAIL: $run by keys on $desktop"; failures=1; break; }
done
if [ -n "$watch" ]; then
  kill "$watch" 2>/dev/null
  [ -s "$work/urgent" ] && { echo "FAIL: sway marked a window of the game urgent"; failures=1; }
fi
[ "$failures" -eq 0 ] || [ -z "$compositor" ] || { echo "$desktop's log:"; tail -20 "$work/compositor.log"; }
exit "$failures"
