#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the menu entry as the install does, for programs in folders whose paths hold spaces,
# quotes and the other characters the desktop entry format reserves, and starts each through
# gio launch as a desktop would; the program (a stand-in script) writes down the path it was
# started by. tests/install/desktopexec.sh CMAKE PACKAGING_DIR. Exit 77 when gio is missing,
# or fail where TALLYVINE_MISSING_TOOL=required.
set -euo pipefail
cmake=$1 packaging=$2
if ! command -v gio >/dev/null; then
  echo "gio (libglib2.0-bin) is not installed"
  [ "${TALLYVINE_MISSING_TOOL:-skip}" = required ] && exit 1
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
folders=(
  "usr/games"
  "opt/my games"
  "opt/it's \"quoted\""
  'opt/$HOME `x` \back;slash & (more) #1 ~ <a>|b*?'
  "opt/100%"
)
for folder in "${folders[@]}"; do
  mkdir -p "$work/$folder"
  program="$work/$folder/tallyvine"
  printf '#!/bin/sh\nprintf "%%s" "$0" > "%s/started"\n' "$work" >"$program"
  chmod +x "$program"
  entry=$work/entry.desktop
  rm -f "$work/started" "$entry"
  "$cmake" -DSOURCE="$packaging/com.zentrova.tallyvine.desktop" -DOUTPUT="$entry" \
    -DPROGRAM="$program" -P "$packaging/DesktopEntry.cmake"
  if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$entry" 2>&1) || true
    [ -z "$report" ] || { echo "[$folder] desktop-file-validate: $report"; failed=1; }
  fi
  # GLib looks for the program before it reads %% as one %, so it refuses such an entry that the
  # format allows; the validator alone checks that one.
  [[ $folder != *%* ]] || continue
  env -u DISPLAY -u WAYLAND_DISPLAY gio launch "$entry" 2>"$work/gio.log" ||
    { echo "[$folder] gio launch refused $(grep ^Exec= "$entry"): $(cat "$work/gio.log")"; failed=1; continue; }
  # A busy machine may take its time to start the stand-in.
  for _ in $(seq 600); do [ -s "$work/started" ] && break; sleep 0.05; done
  started=$(cat "$work/started" 2>/dev/null || true)
  [ "$started" = "$program" ] ||
    { echo "[$folder] $(grep ^Exec= "$entry") started '$started', not '$program'"; failed=1; }
done
exit "$failed"
