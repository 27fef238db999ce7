#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# filetype.sh BUILD_DIR: installed into a fresh prefix and registered there as the package's
# triggers register it (update-mime-database, update-desktop-database), a .sve file is a
# Tallyvine saved game to GIO, whatever its bytes look like, and the game's menu entry is the
# program that opens it. With Xvfb, `gio open` then starts the installed game with that file.
# Skipped (77) without GIO's tools.
set -uo pipefail
build=$1
for tool in gio update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool here"; exit 77; }
done
# `gio open` is tried on a private display, which scripts/under-x.sh starts for every test that
# needs one.
if [ -z "${TV_PRIVATE_DISPLAY:-}" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  TV_PRIVATE_DISPLAY=1 exec "$(dirname "$0")/../../scripts/under-x.sh" --bare "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
game=
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
# The installed menu entry names the program in the prefix the build was configured with; here
# it names the program just installed, written as the build writes it.
entry=$prefix/share/applications/com.zentrova.tallyvine.desktop
cmake -DSOURCE="$(dirname "$0")/../../packaging/com.zentrova.tallyvine.desktop" -DOUTPUT="$entry" \
  -DPROGRAM="$prefix/games/tallyvine" -P "$(dirname "$0")/../../packaging/DesktopEntry.cmake" || exit 1
update-mime-database "$prefix/share/mime" || exit 1
update-desktop-database "$prefix/share/applications" || exit 1
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export HOME=$work/home
mkdir -p "$HOME" "$work/games"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Ann with 300: bytes that GIO took for a TGA picture before the type was known.
printf '\x08\x00\x03\x00Ann' >"$work/games/ann.sve"
head -c 121 /dev/zero >>"$work/games/ann.sve"
printf '\x08\x00\x03\x00300' >>"$work/games/ann.sve"
# A record cut short is still a saved game by its name (the game says what is wrong with it).
printf '\x08\x00\x03' >"$work/games/short.sve"
for file in ann.sve short.sve; do
  type=$(gio info -a standard::content-type "$work/games/$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-tallyvine-saved-game ] || fail "$file is '$type'"
done
gio info -a standard::content-type,standard::fast-content-type,standard::icon "$work/games/ann.sve" |
  grep -v '^unix mount:'
default=$(gio mime application/x-tallyvine-saved-game | sed -n 's/^Default application for .*: //p')
[ "$default" = com.zentrova.tallyvine.desktop ] || fail "the saved game opens with '$default'"
comment=$(sed -n 's|.*<comment>\(.*\)</comment>.*|\1|p' "$prefix/share/mime/packages/com.zentrova.tallyvine.xml")
[ "$comment" = "Tallyvine saved game" ] || fail "the type's comment is '$comment'"

# gio open on a private display: the installed game starts with the file's path as its argument
# and shows its window.
if [ -n "${TV_PRIVATE_DISPLAY:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  (cd "$HOME" && gio open "$work/games/ann.sve") || fail "gio open failed"
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --name '^Tallyvine 1\.0$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no table window after gio open"
  if [ -n "$window" ]; then
    game=$(xdotool getwindowpid "$window")
    started=$(tr '\0' ' ' <"/proc/$game/cmdline")
    echo "gio open started: $started"
    [ "$started" = "$prefix/games/tallyvine $work/games/ann.sve " ] || fail "it started '$started'"
  fi
else
  echo "note: no Xvfb or xdotool; gio open was not tried"
fi
[ "$failures" -eq 0 ] && echo "the saved-game type is installed and opens with the game"
exit $((failures > 0))
