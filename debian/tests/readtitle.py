# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed game and checks, through AT-SPI, that its title window describes itself
in the language of the catalogue given (a Qt Linguist .ts file of the source tree)."""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

HOW_TO_START = ("Press Escape to skip the title, Tab to reach New Game and Load Game, "
                "Space to choose.")


def translation(catalogue, source):
    for message in ElementTree.parse(catalogue).iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation")
    sys.exit("%s has no translation of %r" % (catalogue, source))


def descriptions():
    """The descriptions of the game's windows, once it is on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tallyvine":
            return [app.getChildAtIndex(j).description for j in range(app.childCount)]
    return []


def main():
    expected = translation(sys.argv[1], HOW_TO_START)
    if expected == HOW_TO_START:
        sys.exit("the catalogue's text is the English one")
    log = open("tallyvine.log", "w+")
    # TALLYVINE names another build of the program to try in place of the installed one.
    program = os.environ.get("TALLYVINE", "/usr/games/tallyvine")
    game = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT)
    seen = []
    try:
        end = time.monotonic() + 60
        while time.monotonic() < end and game.poll() is None:
            try:
                seen = [d for d in descriptions() if d]
            except Exception:  # the windows appear while they are read
                seen = []
            if expected in seen:
                print("the title window reads, in German: %s" % expected)
                return 0
            if HOW_TO_START in seen:
                break
            time.sleep(0.2)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(10)
        log.seek(0)
        output = log.read()
    print("the title window did not read %r; the game's windows read %r" % (expected, seen))
    if game.returncode not in (None, 0, -15):
        print("the game ended with %s" % game.returncode)
    print("the game's output:\n" + output)
    return 1


if __name__ == "__main__":
    sys.exit(main())
