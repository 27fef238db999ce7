# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game in German (LANGUAGE=de) through AT-SPI, as a screen reader does: the title's
credit and buttons, the prompts with Qt's own German buttons, every card on view by rank and
suit, the totals, money and pot with their captions and plural words, the hand the buttons
describe, a hand's result, and the names of the Save window's fields. The words come from the
same catalogue as the captions on the screen.
"""
import re

from pyatspi import (ROLE_FILLER, ROLE_FRAME, ROLE_MENU_ITEM, ROLE_PUSH_BUTTON, ROLE_WINDOW)

from atspiclient import (answer_prompt, check, descendants, find, on_view, press, result_alert,
                         role, run, wait_for, window)

RANKS = {"Ass": 11, "Zwei": 2, "Drei": 3, "Vier": 4, "Fünf": 5, "Sechs": 6, "Sieben": 7,
         "Acht": 8, "Neun": 9, "Zehn": 10, "Bube": 10, "Dame": 10, "König": 10}
CARD = re.compile(r"^(Karte ([1-5]) der Bank|Ihre Karte ([1-5])): (verdeckt|(Herz|Kreuz|Pik|Karo)"
                  r"-(%s))$" % "|".join(RANKS))
RESULTS = {"Tallyvine! Sie haben gewonnen", "Überkauft. Die Bank hat gewonnen", "Sie haben verloren",
           "Bank überkauft. Sie haben gewonnen", "Sie haben gewonnen", "UNENTSCHIEDEN"}
BID = re.compile(r"^Sie haben noch (\d+) Dollar\. Mindesteinsatz 10 \$\. Ihr Einsatz, bitte$")


def read_table(table):
    cards = {"dealer": {}, "player": {}}
    amounts = {}
    for obj in on_view(table):
        card = CARD.match(obj.name)
        if card:
            side, slot = ("dealer", card.group(2)) if card.group(2) else ("player", card.group(3))
            cards[side][int(slot)] = card.group(4)
            continue
        for caption, key, unit in (("Summe des Spielers", "player", False),
                                   ("Summe der Bank", "dealer", False),
                                   ("Guthaben", "money", True), ("Pot", "pot", True)):
            amount = re.match(r"^%s: (-?\d+)( Dollar)?$" % caption, obj.name)
            if amount:
                check(bool(amount.group(2)) == unit, "%r: the unit is wrong" % obj.name)
                amounts[key] = int(amount.group(1))
    return cards, amounts


def total(cards):
    values = [RANKS[c.split("-")[1]] for _, c in sorted(cards.items())]
    result, aces = sum(values), values.count(11)
    while result > 21 and aces:
        result, aces = result - 10, aces - 1
    return result


def main():
    title = wait_for(lambda: window("Tallyvine 1.0", (ROLE_FILLER, ROLE_FRAME, ROLE_WINDOW)),
                     "the title window")
    new_game = wait_for(lambda: find(title, ROLE_PUSH_BUTTON, "Neues Spiel"),
                        "the button 'Neues Spiel'")
    check(find(title, ROLE_PUSH_BUTTON, "Spiel laden"), "the title has no button 'Spiel laden'")
    spoken = [o.name for o in on_view(title)]
    check("Tallyvine" in spoken and "Autor: Velloquin" in spoken,
          "the title's name and credit: %s" % spoken)
    press(new_game)
    question = answer_prompt("Tallyvine", "Jörg", cancel_text="Abbrechen")
    check(question == "Geben Sie Ihren Namen ein", "the name prompt's question")
    money = BID.match(answer_prompt("EINSATZ", cancel_text="Abbrechen"))
    check(money and int(money.group(1)) == 500, "the first bid prompt")

    table = wait_for(lambda: window("Tallyvine 1.0", (ROLE_FRAME,)), "the table window")
    cards, amounts = wait_for(lambda: (lambda r: r if len(r[0]["player"]) >= 2 else None)(
        read_table(table)), "the dealt hand")
    check(cards["dealer"].get(1) == "verdeckt", "the hole card: %r" % cards["dealer"].get(1))
    check(amounts.get("money") == 490 and amounts.get("pot") == 20,
          "money and pot after a bid of 10: %s" % amounts)
    check(amounts.get("player") == total(cards["player"]), "the player's total: %s" % amounts)
    check("Hand von Jörg" in [o.name for o in on_view(table)], "the player's hand is not captioned")
    stand = find(table, ROLE_PUSH_BUTTON, "Stehen")
    hit = find(table, ROLE_PUSH_BUTTON, "Karte")
    check(stand and hit, "the buttons 'Stehen' and 'Karte' are not on view")
    description = stand.description
    check(description.startswith("Ihre Karten: ") and
          ("; Summe %d." % total(cards["player"])) in description and
          ("Offene Karte der Bank: %s." % cards["dealer"][2]) in description,
          "the hand in the button's description: %r" % description)

    if result_alert(RESULTS) is None:
        press(stand)
    alert, result = wait_for(lambda: result_alert(RESULTS), "the hand's result")
    print("hand played in German: %s" % result)
    press(wait_for(lambda: find(alert, ROLE_PUSH_BUTTON, "OK"), "the message's OK button"))
    check(BID.match(answer_prompt("EINSATZ", cancel_text="Abbrechen")), "the next bid prompt")

    item = wait_for(lambda: [o for o in descendants(table, lambda o: role(o) == ROLE_MENU_ITEM)
                             if o.name == "Spiel speichern"], "the menu item 'Spiel speichern'")[0]
    press(item)
    dialog = wait_for(lambda: window("Speichern"), "the Save window, 'Speichern'")
    names = [o.name for o in on_view(dialog)]
    for name in ("Dateiname", "Ordner", "Dateien", "Speichern", "Abbruch"):
        check(name in names, "the Save window has no %r: %s" % (name, names))


if __name__ == "__main__":
    run(main)
