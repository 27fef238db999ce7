#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program where Qt's accessibility bridge is active, as it is under a screen reader:
# on an X display, a session bus and an accessibility bus of its own, so nothing of the desktop
# or of another test is touched. tests/support/onaccessibilitybus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ -z "${TALLYVINE_OWN_SESSION:-}" ]; then
  export TALLYVINE_OWN_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi
# A bare display, without a window manager: a window manager's focus and activation would send
# events while the table lies idle, and the tests check that it sends none.
if [ "${1:-}" != --on-private-display ]; then
  exec "$(dirname "$0")/../../scripts/under-x.sh" --bare "$0" --on-private-display "$@"
fi
shift
launcher=${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Qt finds the accessibility bus through the session bus: wait until it is registered there.
for _ in $(seq 600); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
    break
  fi
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The program's checks of what reaches the bus fail, rather than skip, when the bridge is not on.
export TALLYVINE_EXPECT_ACCESSIBILITY=1
"$@"
