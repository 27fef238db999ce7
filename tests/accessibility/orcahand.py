# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keys alone with Orca running, and judges what Orca says.

Orca runs from orcalaunch.py with speech-dispatcher's dummy voice on a null sound driver, so
nothing is heard but every utterance lands in Orca's debug file as a "SPEECH OUTPUT" line. The
keys are those a blind player would use, from the title to Exit: hands with Hit Me and Hold by
Tab and Return, a bust, a default-bid key, Orca's where-am-I (KP_Enter) and flat review of the
window (KP_Add twice), a Save and a Load through their dialogs, the About box and F10. Each step
of the game is a stretch of the transcript; what Orca had to say in it is one table of rows
(expected()), filled in from what the table showed on the accessibility bus at that moment. The
transcript, with the steps and keys between the utterances, is kept as orca-transcript.txt in
the output folder.
"""
import os
import re
import shutil
import subprocess
import sys
import time

from pyatspi import (ROLE_ALERT, ROLE_FILLER, ROLE_FRAME, ROLE_PUSH_BUTTON)

from atspiclient import (CARD, Failure, application, check, find, on_view, role, run, showing,
                         wait_for, window)

HERE = os.path.dirname(os.path.abspath(__file__))
RESULTS = ("Tallyvine You Win", "You Bust. Dealer Wins", "You Lose", "Dealer Bust. You Win",
           "You Win", "PUSH")
# The utterance, then the voice it was spoken in: "{...}", "[{...}]" or "None", right after it
# (Orca 43) or after a space (Orca 48).
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s?(?:\{.*\}|\[.*\]|None)?\s*$")
# Words of Orca's that differ between its versions: the role it says after a button's name
# ("push button" up to Orca 43, "button" in Orca 48), and the table window as it is named, with
# its role up to Orca 43 and mostly without in Orca 48.
BUTTON = r"(?:push )?button"
# How long Orca 48 keeps the words it made of an object (its generator's cache), in seconds.
ORCA_WORDS_KEPT = 2.2
TABLE = r"Tallyvine 1\.0(?: frame)?"
# The time of day Orca writes at the start of each line of its debug file.
CLOCK = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")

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
        self.entries = []  # ("say", text), ("keys", text) or ("step", name)
        self.steps = {}  # step name -> (first entry, entry after the last)
        self.pressed = None  # the time of day the last keys went, in seconds
        self.pressed_in = ""  # the step they went in
        self.first_word = None  # when Orca first spoke after them
        self.delays = []  # from keys to Orca's first word, for each keys Orca answered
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
                clock = CLOCK.match(line)
                if clock and self.pressed is not None and self.first_word is None:
                    hours, minutes, seconds = clock.groups()
                    self.first_word = int(hours) * 3600 + int(minutes) * 60 + float(seconds)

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
        self.wait_said(r".", since, "Orca to say anything", timeout)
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
        self.note_delay()
        # The time of day of the last key, which Orca answers: the keys go delay_ms apart.
        stamp = time.time() + (len(keys) - 1) * delay_ms / 1000
        now = time.localtime(stamp)
        self.pressed = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec + stamp % 1
        self.first_word = None
        self.pressed_in = getattr(self, "current", "")
        self.entries.append(("keys", " ".join(keys)))
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms)] + list(keys), check=True)

    def type(self, text):
        self.poll()
        self.note_delay()
        self.entries.append(("keys", "typed %r" % text))
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)

    def note_delay(self):
        if self.pressed is not None and self.first_word is not None:
            # Named after the step the keys went in: the next step's keys note it.
            self.delays.append((self.first_word - self.pressed, self.pressed_in))
        self.pressed = self.first_word = None

    def step(self, name):
        """Starts the stretch of the transcript named name; the next step ends it."""
        self.poll()
        self.end_step()
        self.entries.append(("step", name))
        self.steps[name] = [len(self.entries), None]
        self.current = name
        return len(self.entries)

    def end_step(self):
        self.poll()
        name = getattr(self, "current", None)
        if name and self.steps[name][1] is None:
            self.steps[name][1] = len(self.entries)

    def of_step(self, name):
        first, last = self.steps[name]
        return [t for k, t in self.entries[first:last] if k == "say"]

    def write(self, path):
        self.poll()
        with open(path, "w") as out:
            for kind, text in self.entries:
                out.write({"keys": "[keys: %s]\n", "step": "-- %s\n"}.get(kind, "%s\n") % text)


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
    """What the table holds, read through AT-SPI: the cards on view by side and slot, and the
    amounts by caption ("Player's total": "Player's total: 18")."""
    table = window("Tallyvine 1.0", (ROLE_FRAME,))
    cards, amounts = {}, {}
    for obj in on_view(table):
        match = CARD.match(obj.name)
        if match:
            cards[(match.group(1), int(match.group(2)))] = match.group(3)
        for caption in ("Player's total", "Dealer's total", "Money left", "Pot"):
            if obj.name.startswith(caption + ": "):
                amounts[caption] = obj.name
    return cards, amounts


def figure(amounts, caption):
    return amounts[caption].split(": ")[1].split(" ")[0]


def hand_words(cards, amounts, hole_down):
    """The hand as the game sums it up for the reader, from what the bus shows."""
    mine = ", ".join(c for (side, _), c in sorted(cards.items()) if side == "Your")
    words = "Your cards: %s; total %s." % (mine, figure(amounts, "Player's total"))
    dealer = ", ".join(c for (side, _), c in sorted(cards.items())
                       if side == "Dealer's" and c != "face down")
    if hole_down:
        return words + " Dealer shows %s." % dealer
    return words + " Dealer's cards: %s; total %s." % (dealer, figure(amounts, "Dealer's total"))


def alert_open():
    app = application()
    for i in range(app.childCount if app else 0):
        top = app.getChildAtIndex(i)
        if top is not None and role(top) == ROLE_ALERT and showing(top):
            return top
    return None


class Game:
    """Plays by keys and keeps, for each step, the facts the judge fills its rows with."""

    def __init__(self, talk):
        self.talk = talk
        self.facts = {}
        self.hands = 0
        self.done = set()  # "hold" (a result after Hold), "bust", "hit" counted in self.hits
        self.hits = 0
        self.unheard = []
        # The table is yet to be reached since the player came from another window.
        self.from_window = True

    def step(self, name, keys, until, what, quiet=1.0, **facts):
        mark = self.talk.step(name)
        self.facts[name] = facts
        if isinstance(keys, str):
            keys = (keys,)
        self.talk.keys(*keys)
        if until is None:
            time.sleep(quiet)
            return self.facts[name]
        try:
            if until:
                self.talk.wait_said(until, mark, what, timeout=6.0)
            self.talk.wait_quiet(mark, quiet=quiet, timeout=6.0)
        except Failure as failure:
            # The game goes on, so that one transcript shows everything that is missing; the
            # step is judged with the rest.
            self.unheard.append("%s: %s" % (name, failure))
        return self.facts[name]

    def deal(self):
        """Return at the bid prompt takes the offered bid; gives False for a natural. The table
        is named as it comes back only from another window (the title, Load), never from a
        prompt or message: a natural's message can open before the table is reached, and the
        next deal then comes to it from that window still."""
        self.hands += 1
        name = "deal %d" % self.hands
        # A natural's message opens as the prompt closes. Orca says its text, or, when it gets
        # there only as the focus lands (as Orca 43 can on a busy machine), just its OK button
        # with the hand's summary: no other message opens at a deal.
        ok = r"(^| )OK " + BUTTON
        facts = self.step(name, "Return", r"Hold " + BUTTON + r"|Tallyvine You Win|" + ok,
                          "the focus on the table")
        facts.update(kind="deal", named=self.from_window)
        said = " ".join(self.talk.of_step(name))
        if "Tallyvine You Win" in said or re.search(ok, said):
            cards, amounts = table_truth()
            facts.update(kind="natural", hand=hand_words(cards, amounts, True), named=True)
            if re.search(r"(^| )" + TABLE + r"\.?( |$)", said):
                self.from_window = False
            self.after_result()
            return False
        self.from_window = False
        cards, amounts = table_truth()
        facts["hand"] = hand_words(cards, amounts, True)
        return True

    def after_result(self):
        name = "after result %d" % self.hands
        self.step(name, "Return", r"Place your Bid", "the next bid prompt")
        if re.search(r"(^| )Hold " + BUTTON, " ".join(self.talk.of_step(name))):
            # Orca 48 caught the table between the message and the prompt, and keeps the words
            # it made of Hold for up to 2 s, whatever changes: the deal's hand, told to it at
            # once, would be said as the hand before.
            time.sleep(ORCA_WORDS_KEPT)
        _, amounts = table_truth()
        self.facts[name].update(kind="payment", money=figure(amounts, "Money left"),
                                pot=figure(amounts, "Pot"))

    def hit(self):
        """Return on Hit Me; gives True when the hand went bust."""
        self.hits += 1
        name = "hit %d" % self.hits
        facts = self.step(name, "Return", r"Your card [3-5]: .*; total \d+|You Bust",
                          "Orca to say the card Hit Me turned up")
        cards, amounts = table_truth()
        slot = max(s for side, s in cards if side == "Your")
        facts.update(kind="hit", card="Your card %d: %s; total %s." %
                     (slot, cards[("Your", slot)], figure(amounts, "Player's total")))
        if alert_open():
            facts.update(kind="bust", hand=hand_words(cards, amounts, True))
            self.done.add("bust")
            self.after_result()
            return True
        return False

    def hold(self):
        self.step("to Hold %d" % self.hands, "shift+Tab", r"Hold " + BUTTON, "the focus on Hold")
        name = "hold %d" % self.hands
        facts = self.step(name, "Return", "|".join(re.escape(r) for r in RESULTS),
                          "Orca to say the hand's result")
        cards, amounts = table_truth()
        facts.update(kind="hold", hand=hand_words(cards, amounts, False))
        self.done.add("hold")
        self.after_result()

    def play_hand(self, review=False, default_bid=False):
        if not self.deal():
            return
        if review:
            self.review("before the hit %d" % self.hands)
        if default_bid:
            self.step("default bid", "shift+F3", r"Default bid", "the default bid", bid="30")
        self.step("to Hit Me %d" % self.hands, "Tab", r"Hit Me " + BUTTON, "the focus on Hit Me")
        # The first hands hit once and hold; once a hold was heard, the next hits to a bust.
        keep_hitting = "hold" in self.done and "bust" not in self.done
        while True:
            if self.hit():
                return
            if review:
                self.review("after the hit %d" % self.hands)
                review = False
            cards, _ = table_truth()
            if not keep_hitting or ("Your", 5) in cards:
                break
        self.hold()

    def review(self, name):
        """Where-am-I, then flat review of the whole window."""
        cards, amounts = table_truth()
        self.step("where am I " + name, "KP_Enter", BUTTON, "where-am-I")
        facts = self.step("flat review " + name, ("KP_Add", "KP_Add"), r"Hit Me", "flat review",
                          quiet=2.0)
        facts.update(kind="review", cards=cards, amounts=amounts)


def play(talk):
    talk.wait_said(r"Screen reader on", 0, "Orca to start", timeout=40)
    game = Game(talk)
    talk.step("title")
    subprocess.Popen([os.environ["TV_START_GAME"]])
    title = wait_for(lambda: window("Tallyvine 1.0", (ROLE_FILLER, ROLE_FRAME)), "the title window")
    talk.wait_said(r"Tallyvine 1.0", 0, "Orca to say the title")
    talk.wait_quiet(0)
    game.step("skip", "Escape", None, None, quiet=0.5)
    wait_for(lambda: find(title, ROLE_PUSH_BUTTON, "New Game"), "the title's buttons after Escape")
    game.step("to New Game", "Tab", r"New Game " + BUTTON, "the New Game button")
    game.step("name prompt", "space", r"Enter Your Name", "the name prompt")
    talk.type("Ann")
    game.step("first bid prompt", "Return", r"Place your Bid", "the bid prompt")

    # A natural ends the hand before the table is reached: the review and the default-bid key
    # go in the first hand that comes to the table.
    for _ in range(4):
        game.play_hand(review=True, default_bid=True)
        if "default bid" in game.facts:
            break
    # Flat review again in a hand the table came back to from the prompts unnamed.
    game.play_hand(review=True)
    for _ in range(8):
        if game.done >= {"hold", "bust"} and game.hits >= 2:
            break
        game.play_hand()
    check(game.done >= {"hold", "bust"} and game.hits >= 2,
          "eight hands gave no Hold result, bust and two hits: %s, %d hits" %
          (sorted(game.done), game.hits))

    # Save, then load that game, in a hand on the table.
    game.deal() or game.deal()
    # The dialogs open on the folders; Tab goes on to the files and the name box.
    game.step("open Save", "ctrl+s", r"current folder", "the Save dialog")
    game.step("Save: files", "Tab", r"Files", "the files")
    game.step("Save: name box", "Tab", r"File name", "the name box")
    talk.type("ann.sve")
    game.step("Save: saved", "Return", r"ann\.sve", "the save to be confirmed")
    game.step("open Load", "ctrl+l", r"current folder", "the Load dialog")
    game.step("Load: files", "Tab", r"ann\.sve", "the saved game in the files")
    game.step("Load: take the name", "Return", None, None, quiet=0.6)
    game.step("Load: name box", "Tab", r"File name", "the name box")
    game.step("Load: Load button", "Tab", r"Load " + BUTTON, "the Load button")
    game.step("Load: loaded", "Return", r"Welcome back Ann", "the welcome back")
    game.step("Load: first bid", "Return", r"Place your Bid", "the loaded game's bid prompt")
    game.from_window = True
    game.deal() or game.deal()

    game.step("About", "alt+a", r"About", "the About box")
    game.step("About: closed", "Return", TABLE + "|" + BUTTON, "the table")
    game.step("F10", "F10", r"^File", "the File menu")
    game.step("menu closed", "Escape", None, None, quiet=0.6)
    game.step("Exit", "ctrl+x", None, None, quiet=0.3)
    wait_for(lambda: application() is None, "the game to end on Exit")
    talk.end_step()
    return game


# How often a row may be heard, beside 0, 1 and None (at least once).
AT_MOST_ONCE = "at most once"


def expected(game):
    """The judged rows: (step, what Orca says there, how often: 0 for never, 1 for once, None for
    at least once, AT_MOST_ONCE). The steps follow one another in the transcript as the game
    went."""
    rows = [
        ("title", r"Tallyvine 1\.0", None),
        ("title", r"^Press Escape to skip the title, Tab to reach New Game and Load Game", 1),
        ("name prompt", r"Enter Your Name text", 1),
        ("first bid prompt", r"^10 selected\.$", 1),
        ("default bid", r"^Default bid: 30 dollars\.$", 1),
        ("open Save", r"^Tab moves through the folders, the files, the file name, Save", 1),
        ("open Save", r"current folder", 1),
        ("Save: name box", r"^\*\.sve selected\.$", 1),
        ("Save: name box", r"^\*\.sve$", 0),
        ("Save: saved", r"^Saved ann\.sve in /", 1),
        ("open Load", r"^Tab moves through the folders, the files, the file name, Load", 1),
        ("open Load", r"current folder", 1),
        ("Load: files", r"ann\.sve", None),
        ("Load: name box", r"^ann\.sve selected\.$", 1),
        ("Load: Load button", r"unselected", 0),
        ("Load: loaded", r"Welcome back Ann", 1),
        ("About", r"^Tallyvine, Ver 1\.0\.$", 1),
        ("About: closed", r"^Hold " + BUTTON + r"\.$", 1),
        ("F10", r"^File\.$", 1),
    ]
    steps = list(game.facts)
    after_key = steps[steps.index("default bid") + 1:] if "default bid" in steps else []
    bids = [name for name in after_key if game.facts[name].get("kind") == "payment"]
    if bids:
        # The bid after the default-bid key offers 30.
        rows.append((bids[0], r"^30 selected\.$", 1))
    for name, facts in game.facts.items():
        kind = facts.get("kind")
        if kind == "deal":
            rows += [(name, r"^Hold " + BUTTON + r"\.$", 1),
                     (name, "^" + re.escape(facts["hand"]) + "$", 1)]
            if not facts["named"]:
                # Back from a prompt the table keeps the activation; whether Orca names the
                # window again as the prompt goes depends on when the window manager and Orca
                # see it: once is a repeat a player can bear, more is not.
                rows.append((name, "^" + TABLE + r"\.?$", AT_MOST_ONCE))
        elif kind == "natural":
            rows.append((name, re.escape(facts["hand"]), 1))
        elif kind == "hit":
            rows.append((name, "^" + re.escape(facts["card"]) + "$", 1))
        elif kind == "bust":
            rows += [(name, "^" + re.escape(facts["card"]) + "$", 1),
                     (name, r"You Bust\. Dealer Wins", 1),
                     (name, re.escape(facts["hand"]), 1)]
        elif kind == "hold":
            rows.append((name, re.escape(facts["hand"]), 1))
        elif kind == "payment":
            rows.append((name, r"Money left: %s dollars?\. Pot: %s dollars?\." %
                         (facts["money"], facts["pot"]), 1))
        elif kind == "review":
            for (side, slot), card in sorted(facts["cards"].items()):
                rows.append((name, re.escape("%s card %d: %s" % (side, slot, card)), None))
            for amount in facts["amounts"].values():
                rows.append((name, re.escape(amount), None))
    return rows


def judge(talk, game):
    talk.note_delay()
    delays = sorted(talk.delays)
    if delays:
        print("Orca's first word after a key: median %.0f ms, slowest %s, over %d keys" %
              (1000 * delays[len(delays) // 2][0],
               ", ".join("%.0f ms (%s)" % (1000 * d, step) for d, step in delays[:-4:-1]),
               len(delays)))
        deals = [d for d, step in delays if step.startswith("deal ")]
        if deals:
            print("after Return at the bid prompt: %s ms" %
                  ", ".join("%.0f" % (1000 * d) for d in deals))
    failures = list(game.unheard)
    for step, pattern, times in expected(game):
        said = talk.of_step(step)
        # The words of each utterance that match the row.
        found = [match.group(0) for match in (re.search(pattern, text) for text in said) if match]
        # A row said once may come again in the same words: some Orcas say the focused control
        # again as its window becomes active (Orca 48 after a bust), or a prompt's description
        # again as the prompt comes back from a glimpse of the table. Other words matching the
        # row (a second, different hand) are a fault of the game's; so is a row said where it
        # must not be, or not at all. That the game tells each change once is the bus tests'
        # to show.
        if times is None or times == 1:
            heard = bool(found) and (times is None or len(set(found)) == 1)
        elif times == AT_MOST_ONCE:
            heard = len(found) <= 1
        else:
            heard = len(found) == times
        if not heard:
            failures.append("%s: %r %s, heard %d times in %r" %
                            (step, pattern, {None: "at least once", 1: "once",
                                             AT_MOST_ONCE: AT_MOST_ONCE}.get(
                                times, "%s times" % times), len(found), said))
    check(not failures, "Orca's transcript misses %d rows:\n  %s" %
          (len(failures), "\n  ".join(failures)))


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
        judge(talk, play(talk))
    except Failure:
        # Orca's whole debug log tells why it said what it said.
        shutil.copy(debug_file, failed_log)
        raise
    finally:
        talk.write(os.path.join(out, "orca-transcript.txt"))


if __name__ == "__main__":
    run(main)
