# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed game on the saved game given and checks, through AT-SPI, that a window of
the game reads the welcome given."""
import os
import subprocess
import sys
import time

import pyatspi


def texts(accessible, depth=0):
    """The names and descriptions of an accessible and of everything in it."""
    if accessible is None or depth > 12:
        return []
    found = [accessible.name or "", accessible.description or ""]
    for i in range(accessible.childCount):
        found += texts(accessible.getChildAtIndex(i), depth + 1)
    return found


def shown():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tallyvine":
            return [text for text in texts(app) if text]
    return []


def main():
    saved_game, welcome = sys.argv[1], sys.argv[2]
    log = open("tallyvine.log", "w+")
    program = os.environ.get("TALLYVINE", "/usr/games/tallyvine")
    game = subprocess.Popen([program, saved_game], stdout=log, stderr=subprocess.STDOUT)
    seen = []
    try:
        end = time.monotonic() + 60
        while time.monotonic() < end and game.poll() is None:
            try:
                seen = shown()
            except Exception:  # the windows appear while they are read
                seen = []
            if any(welcome in text for text in seen):
                print("the game opened %s and reads: %s" % (saved_game, welcome))
                return 0
            time.sleep(0.2)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(10)
        log.seek(0)
        output = log.read()
    print("no window read %r; the game's windows read %r" % (welcome, seen))
    if game.returncode not in (None, 0, -15):
        print("the game ended with %s" % game.returncode)
    print("the game's output:\n" + output)
    return 1


if __name__ == "__main__":
    sys.exit(main())
