#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# commandline.sh PROGRAM: --help and --version print and end with success, and a refused option
# or a second saved game ends with failure, naming what was wrong, all with no display at all.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run NAME STATUS ARGS...: runs the program with no display and no platform chosen.
run() {
  local name=$1 want=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
  local status=$?
  if [ "$status" != "$want" ]; then
    echo "FAIL $name: status $status, not $want"; cat "$work/$name.err"
    failures=$((failures + 1))
  fi
}
# expect NAME FILE PATTERN: the output holds the pattern.
expect() {
  if ! grep -q -- "$3" "$work/$1.$2"; then
    echo "FAIL $1: its $2 lacks '$3':"; cat "$work/$1.$2"
    failures=$((failures + 1))
  fi
}
# empty NAME FILE: nothing was written there.
empty() {
  if [ -s "$work/$1.$2" ]; then
    echo "FAIL $1: wrote to its $2:"; cat "$work/$1.$2"
    failures=$((failures + 1))
  fi
}

run help 0 --help
expect help out '^Usage: tallyvine \[options\] \[saved-game\]$'
expect help out '--version'
empty help err
run h 0 -h
cmp -s "$work/help.out" "$work/h.out" || { echo "FAIL: -h differs from --help"; failures=$((failures + 1)); }
run version 0 --version
expect version out '^tallyvine 1\.0$'
empty version err
run v 0 -v
cmp -s "$work/version.out" "$work/v.out" || { echo "FAIL: -v differs from --version"; failures=$((failures + 1)); }
run unknown 2 --no-such-option
expect unknown err "Unknown option 'no-such-option'"
empty unknown out
run short 2 -x game.sve
expect short err "Unknown option 'x'"
run two 2 one.sve two.sve
expect two err 'one saved game at most'
# Nothing was created by any of it.
[ -z "$(ls -A "$work" | grep -v '\.out$\|\.err$')" ] || { echo "FAIL: files were made"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all command lines answered as expected"
exit $((failures > 0))
