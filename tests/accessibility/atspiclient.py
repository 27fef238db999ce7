# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility tests share: finding the game on the AT-SPI bus and waiting for it.

Everything is read through python3-pyatspi, as a screen reader reads it: by role and name, never
by the program's own object names, which AT-SPI does not carry.
"""
import re
import sys
import time

import pyatspi
from pyatspi import (ROLE_ALERT, ROLE_DIALOG, ROLE_FILLER, ROLE_FRAME, ROLE_LABEL,
                    ROLE_PUSH_BUTTON, ROLE_TEXT, ROLE_WINDOW)

APP_NAME = "tallyvine"

RANKS = ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
         "jack", "queen", "king"]
SUITS = ["hearts", "clubs", "spades", "diamonds"]
CARD = re.compile(r"^(Dealer's|Your) card ([1-5]): (face down|(%s) of (%s))$" %
                  ("|".join(RANKS), "|".join(SUITS)))


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(probe, what, timeout=15.0):
    """Polls probe() until it gives something true; a bus call that fails counts as not yet."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # objects vanish while a window changes
            last_error = error
        time.sleep(0.1)
    raise Failure("timed out after %.0f s waiting for %s%s" %
                  (timeout, what, " (last error: %s)" % last_error if last_error else ""))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def role(obj):
    """The object's role as AT-SPI's constant: the names of the roles change between versions of
    at-spi2-core ("push button" is "button" from 2.56 on), the constants do not."""
    return obj.getRole()


def role_name(obj):
    """The role as this AT-SPI names it, for messages."""
    return obj.getRoleName()


def descendants(root, keep=lambda o: True):
    """Every object under root that keep() accepts, in tree order."""
    found = []

    def walk(obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None:
                continue
            if keep(child):
                found.append(child)
            walk(child)

    walk(root)
    return found


def on_view(root):
    """Objects a screen reader's review of the window reaches: those showing, under showing
    parents."""
    found = []

    def walk(obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None or not showing(child):
                continue
            found.append(child)
            walk(child)

    walk(root)
    return found


def window(name, roles=(ROLE_FRAME, ROLE_FILLER, ROLE_DIALOG,
                        ROLE_ALERT, ROLE_WINDOW)):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None and top.name == name and role(top) in roles and showing(top):
            return top
    return None


def find(root, role_wanted, name=None, pattern=None):
    for obj in descendants(root, lambda o: role(o) == role_wanted):
        if name is not None and obj.name != name:
            continue
        if pattern is not None and not re.search(pattern, obj.name):
            continue
        if showing(obj):
            return obj
    return None


def press(obj):
    """Runs the object's first accessibility action (press, for a button or a menu item)."""
    action = obj.queryAction()
    check(action.nActions > 0, "%s %r offers no action" % (role_name(obj), obj.name))
    check(action.doAction(0), "the action of %s %r failed" % (role_name(obj), obj.name))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def set_text(obj, value):
    obj.queryEditableText().setTextContents(value)


def answer_prompt(title_text, answer=None, cancel_text=None):
    """Answers the modal prompt through its text field and OK button; returns its question.
    With cancel_text, the prompt must also show Qt's Cancel button under that name."""
    prompt = wait_for(lambda: window(title_text, (ROLE_DIALOG,)), "the prompt %r" % title_text)
    field = wait_for(lambda: find(prompt, ROLE_TEXT), "the prompt's text field")
    if cancel_text is not None:
        check(find(prompt, ROLE_PUSH_BUTTON, cancel_text),
              "the prompt %r has no Qt button %r" % (title_text, cancel_text))
    question = field.name
    if answer is not None:
        set_text(field, answer)
    press(wait_for(lambda: find(prompt, ROLE_PUSH_BUTTON, "OK"), "the prompt's OK button"))
    wait_for(lambda: window(title_text, (ROLE_DIALOG,)) is None, "the prompt to close")
    return question


def result_alert(results):
    """The open message that says a hand's result, one of `results`, and that result."""
    app = application()
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if (top is not None and role(top) in (ROLE_ALERT, ROLE_DIALOG) and
                top.name == "Tallyvine"):
            said = [o.name for o in on_view(top) if role(o) == ROLE_LABEL and o.name in results]
            if said:
                return top, said[0]
    return None


def describe(obj):
    return "%s %r" % (role_name(obj), obj.name)


def run(main):
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
    print("PASS")
