# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one hand by keys alone with Orca running, and checks what Orca says.

Orca runs from orcalaunch.py with speech-dispatcher's dummy voice on a null sound driver, so
nothing is heard but every utterance lands in Orca's debug file as a "SPEECH OUTPUT" line. The
keys are those a blind player would use: Escape to skip the title, Tab and Space for New Game,
the name and Enter, Enter at the bid, Orca's where-am-I (KP_Enter) and flat review of the window
(KP_Add twice), then Space on Hold. The transcript of the hand, with the keys between the
utterances, is kept as orca-transcript.txt in the output folder.
"""
import os
import re
import shutil
import subprocess
import sys
import time

from atspiclient import (CARD, Failure, check, find, on_view, run, wait_for, window)

HERE = os.path.dirname(os.path.abspath(__file__))
RESULTS = ("Tallyvine You Win", "You Bust. Dealer Wins", "You Lose", "Dealer Bust. You Win",
           "You Win", "PUSH")
# The utterance, then the voice it was spoken in: "{...}", "[{...}]" or "None".
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?:\{.*\}|\[.*\]|None)?\s*$")

SPEECHD_CONF = """CommunicationMethod "unix_socket"
SocketPath "default"
Timeout 0
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""


class Transcript:
    """Orca's utterances in order, with the keys the test sent between them."""

    def __init__(self, debug_file):
        self.debug_file = debug_file
        self.entries = []  # ("say", text) or ("keys", text)
        self.offset = 0

    def poll(self):
        try:
            with open(self.debug_file, errors="replace") as handle:
                handle.seek(self.offset)
                chunk = handle.read()
        except FileNotFoundError:
            return
        end = chunk.rfind("\n")
        if end < 0:
            return
        self.offset += len(chunk[:end + 1].encode("utf-8", errors="replace"))
        for line in chunk[:end + 1].splitlines():
            match = SPEECH.search(line)
            if match:
                self.entries.append(("say", match.group(1)))

    def mark(self):
        self.poll()
        return len(self.entries)

    def said(self, since=0):
        self.poll()
        return [text for kind, text in self.entries[since:] if kind == "say"]

    def text(self, since=0, until=None):
        return " ".join(t for k, t in self.entries[since:until] if k == "say")

    def wait_said(self, pattern, since, what, timeout=15.0):
        return wait_for(lambda: re.search(pattern, " ".join(self.said(since))), what, timeout)

    def wait_quiet(self, since, quiet=1.2, timeout=15.0):
        """Waits for Orca to say something after since, then to fall silent."""
        self.wait_said(r".", since, "Orca to speak", timeout)
        count, still = len(self.said()), time.monotonic()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.said())
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
        raise Failure("Orca kept talking for %.0f s" % timeout)

    def keys(self, *keys, delay_ms=150):
        self.poll()
        self.entries.append(("keys", " ".join(keys)))
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms)] + list(keys), check=True)

    def type(self, text):
        self.poll()
        self.entries.append(("keys", "typed %r" % text))
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)

    def write(self, path):
        self.poll()
        with open(path, "w") as out:
            for kind, text in self.entries:
                out.write(("[keys: %s]\n" % text) if kind == "keys" else ("%s\n" % text))


def start_speech(scratch_home):
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as out:
        out.write(SPEECHD_CONF)
    # libao's null driver takes the dummy voice's sound: the test needs no sound card.
    with open(os.path.join(scratch_home, ".libao"), "w") as out:
        out.write("default_driver=null\n")
    log = open(os.path.join(os.environ["TV_SCRATCH"], "speechd.log"), "w")
    subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                      "--config-dir", config], stdout=log, stderr=subprocess.STDOUT)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")


def start_orca(home, debug_file):
    env = dict(os.environ, GSETTINGS_BACKEND="memory")
    log = open(os.path.join(os.environ["TV_SCRATCH"], "orca.log"), "w")
    subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "orcalaunch.py"),
                      "--debug-file", debug_file, "-u", os.path.join(home, "orca")],
                     env=env, stdout=log, stderr=subprocess.STDOUT)


def table_truth():
    """What the table holds, read through AT-SPI: the cards on view and the amounts."""
    table = window("Tallyvine 1.0", ("frame",))
    cards, amounts = {}, {}
    for obj in on_view(table):
        match = CARD.match(obj.name)
        if match:
            cards[(match.group(1), int(match.group(2)))] = match.group(3)
        for caption in ("Player's total", "Dealer's total", "Money left", "Pot"):
            if obj.name.startswith(caption + ": "):
                amounts[caption] = obj.name
    return cards, amounts


def main():
    for tool in ("orca", "speech-dispatcher"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            sys.exit(77)
    home, out = os.environ["HOME"], os.environ["TV_OUT"]
    debug_file = os.path.join(os.environ["TV_SCRATCH"], "orca-debug.txt")
    failed_log = os.path.join(out, "orca-debug-of-failed-run.txt")
    if os.path.exists(failed_log):
        os.remove(failed_log)
    start_speech(home)
    start_orca(home, debug_file)
    talk = Transcript(debug_file)
    try:
        play(talk)
    except Failure:
        # Orca's whole debug log tells why it said what it said.
        shutil.copy(debug_file, failed_log)
        raise
    finally:
        talk.write(os.path.join(out, "orca-transcript.txt"))


def play(talk):
    talk.wait_said(r"Screen reader on", 0, "Orca to start", timeout=40)
    subprocess.Popen([os.environ["TV_START_GAME"]])
    title = wait_for(lambda: window("Tallyvine 1.0", ("filler", "frame")), "the title window")
    mark = talk.mark()
    talk.keys("Escape")
    wait_for(lambda: find(title, "push button", "New Game"), "the title's buttons after Escape")
    talk.keys("Tab")
    talk.wait_said(r"New Game push button", mark, "Orca to say the New Game button")
    mark = talk.mark()
    talk.keys("space")
    talk.wait_said(r"Enter Your Name", mark, "Orca to read the name prompt")
    talk.type("Ann")
    mark = talk.mark()
    talk.keys("Return")
    talk.wait_said(r"Place your Bid", mark, "Orca to read the bid prompt")

    # A hand dealt as twenty-one ends at once with its message; the next one is played.
    for _ in range(4):
        start = talk.mark()
        talk.keys("Return")
        talk.wait_said(r"Hold push button|Tallyvine You Win", start, "the focus on the table")
        talk.wait_quiet(start)
        if "Tallyvine You Win" not in talk.text(start):
            break
        talk.keys("Return")
        talk.wait_said(r"Place your Bid", start, "the next bid prompt")
    else:
        raise Failure("four hands in a row were dealt as twenty-one")
    focus_end = talk.mark()
    talk.keys("KP_Enter")
    talk.wait_quiet(focus_end)
    where_end = talk.mark()
    talk.keys("KP_Add", "KP_Add")
    talk.wait_quiet(where_end, quiet=2.0)
    review_end = talk.mark()
    cards, amounts = table_truth()

    talk.keys("space")
    talk.wait_said("|".join(re.escape(r) for r in RESULTS), review_end,
                   "Orca to say the hand's result")
    talk.wait_quiet(review_end)

    focus = talk.text(start, focus_end)
    where = talk.text(focus_end, where_end)
    review = talk.text(where_end, review_end)
    before = " ".join((focus, where, review))
    mine = [c for (side, _), c in sorted(cards.items()) if side == "Your"]
    check(len(mine) == 2, "the table shows %d player cards on the bus: %s" % (len(mine), cards))
    up_card = cards.get(("Dealer's", 2))
    check(up_card, "the dealer's up card is not on the bus: %s" % cards)
    check(cards.get(("Dealer's", 1)) == "face down", "the hole card is not face down: %s" % cards)
    for card in mine:
        check(card in focus, "on the focus Orca did not say your card %r: %r" % (card, focus))
        check(card in where, "on where-am-I Orca did not say your card %r: %r" % (card, where))
        check(card in review, "flat review did not say your card %r: %r" % (card, review))
    check(up_card in focus, "on the focus Orca did not say the dealer's up card %r" % up_card)
    player_total = amounts.get("Player's total", "")
    dealer_total = amounts.get("Dealer's total", "")
    check(player_total and dealer_total, "the totals are not on the bus: %s" % amounts)
    figure = player_total.split(": ")[1]
    check(re.search(r"total:? %s\b" % figure, focus),
          "on the focus Orca did not say your total %s: %r" % (figure, focus))
    for amount in (player_total, dealer_total, amounts.get("Money left"), amounts.get("Pot")):
        check(amount and amount in review, "flat review did not say %r: %r" % (amount, review))
    check(dealer_total in before, "Orca did not say %r before the choice" % dealer_total)
    check("face down" in review, "flat review did not say the hole card lies face down")
    bare = re.findall(r"(?:^|\s)(?:[AJQK]|10|[2-9])(?:\s+(?:[AJQK]|10|[2-9]))+(?=\s|$)", review)
    check(not bare, "flat review still reads bare ranks: %s" % bare)
    result = talk.text(review_end)
    check(any(r in result for r in RESULTS), "Orca did not say the result: %r" % result)
    print("Orca said, before the choice:", before)
    print("and after Hold:", result)


if __name__ == "__main__":
    run(main)
