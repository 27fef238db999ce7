# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game as a screen reader does, through AT-SPI alone, and plays one hand with the
buttons' accessibility actions: the title's name and pictures, the prompts, every card on view by
rank and suit, the face-down card, the totals, money and pot as caption and figure, the hand's
result, and the names of the Save and Load windows' lists.
"""
import re

from pyatspi import (ROLE_FILLER, ROLE_FRAME, ROLE_ICON, ROLE_IMAGE, ROLE_LIST, ROLE_LIST_BOX,
                    ROLE_MENU_ITEM, ROLE_PUSH_BUTTON, ROLE_TABLE, ROLE_TEXT, ROLE_TREE,
                    ROLE_TREE_TABLE, ROLE_WINDOW)

from atspiclient import (CARD, answer_prompt, check, descendants, describe, find, on_view, press,
                         result_alert, role, role_name, run, wait_for, window)

RANK_TEXTS = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}
VALUES = {"ace": 11, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
          "eight": 8, "nine": 9, "ten": 10, "jack": 10, "queen": 10, "king": 10}
RESULTS = {"Tallyvine You Win", "You Bust. Dealer Wins", "You Lose", "Dealer Bust. You Win",
           "You Win", "PUSH"}


def unnamed_pictures(top):
    return [o for o in on_view(top)
            if role(o) in (ROLE_IMAGE, ROLE_ICON) and not o.name.strip()]


def check_title():
    title = wait_for(lambda: window("Tallyvine 1.0", (ROLE_FILLER, ROLE_FRAME, ROLE_WINDOW)),
                     "the title window")
    # The reveal takes about three seconds; the name and the buttons come with it.
    wait_for(lambda: find(title, ROLE_PUSH_BUTTON, "New Game"), "the New Game button")
    spoken = [o.name for o in on_view(title)]
    check("Tallyvine" in spoken, "the title's name is not one object 'Tallyvine': %s" % spoken)
    check("Created By: Velloquin" in spoken and "Velloquin" not in spoken,
          "the credit is not one line 'Created By: Velloquin': %s" % spoken)
    letters = [n for n in spoken if n in ("Tally", "v", "i", "n", "e")]
    check(not letters, "the title's letters are read one by one: %s" % letters)
    pictures = [o for o in on_view(title) if role(o) in (ROLE_IMAGE, ROLE_ICON)]
    check(len(pictures) == 4, "the title shows %d pictures, not 4" % len(pictures))
    for picture in pictures:
        check(re.search(r"heart|club|spade|diamond", picture.name, re.I),
              "a title picture does not name its suit: %r" % picture.name)
    return title


def read_table(table):
    """Everything on view, sorted: the cards of each side, the amounts, the rest."""
    cards = {"Dealer's": {}, "Your": {}}
    amounts = {}
    objects = on_view(table)
    for obj in objects:
        match = CARD.match(obj.name)
        if match:
            side, slot = match.group(1), int(match.group(2))
            check(slot not in cards[side], "two objects speak %s card %d" % (side, slot))
            cards[side][slot] = match.group(3)
            continue
        for caption, key in (("Player's total", "player"), ("Dealer's total", "dealer"),
                             ("Money left", "money"), ("Pot", "pot")):
            amount = re.match(r"^%s: (-?\d+)( dollars)?$" % re.escape(caption), obj.name)
            if amount:
                check(bool(amount.group(2)) == (key in ("money", "pot")),
                      "%r says dollars where it should not, or not where it should" % obj.name)
                amounts[key] = int(amount.group(1))
    noise = [describe(o) for o in objects if o.name.strip() in RANK_TEXTS]
    check(not noise, "bare ranks or figures are read on their own: %s" % noise)
    for key in ("player", "dealer", "money", "pot"):
        check(key in amounts, "nothing on view speaks the %s amount with its caption" % key)
    for side in cards:
        check(sorted(cards[side]) == list(range(1, len(cards[side]) + 1)),
              "%s cards on view are not slots 1 to n: %s" % (side, sorted(cards[side])))
    unnamed = unnamed_pictures(table)
    check(not unnamed, "%d pictures on the table have no name" % len(unnamed))
    return cards, amounts


def hand_total(cards):
    values = [VALUES[c.split(" of ")[0]] for _, c in sorted(cards.items())]
    total = sum(values)
    aces = values.count(11)
    while total > 21 and aces:
        total -= 10
        aces -= 1
    return total


def check_description(button, cards):
    text = button.description
    for slot, card in sorted(cards["Your"].items()):
        check(card in text, "%s's description misses your card %d (%s): %r" %
              (button.name, slot, card, text))
    check("total %d" % hand_total(cards["Your"]) in text,
          "%s's description misses your total: %r" % (button.name, text))
    check(cards["Dealer's"][2] in text,
          "%s's description misses the dealer's up card: %r" % (button.name, text))


def check_result(result, cards, amounts):
    player, dealer = amounts["player"], amounts["dealer"]
    check(player == hand_total(cards["Your"]),
          "the player's total says %d, the cards on view make %d" %
          (player, hand_total(cards["Your"])))
    expected = {
        "Tallyvine You Win": player == 21 and len(cards["Your"]) == 2,
        "You Bust. Dealer Wins": player > 21,
        "Dealer Bust. You Win": dealer > 21,
        "You Win": player > dealer,
        "PUSH": player == dealer,
        "You Lose": player < dealer or len(cards["Dealer's"]) == 5,
    }[result]
    check(expected, "the result %r does not fit the totals read: player %d, dealer %d" %
          (result, player, dealer))


def check_file_window(menu_name, window_name):
    table = window("Tallyvine 1.0", (ROLE_FRAME,))
    # Menu items sit in popup menus that are not showing until opened; their actions work all
    # the same, as a screen reader's menu navigation uses them.
    item = wait_for(lambda: [o for o in descendants(table, lambda o: role(o) == ROLE_MENU_ITEM)
                             if o.name == menu_name], "the menu item %r" % menu_name)[0]
    press(item)
    dialog = wait_for(lambda: window(window_name), "the %s window" % window_name)
    named = {}
    for obj in on_view(dialog):
        if role(obj) in (ROLE_TEXT, ROLE_TREE, ROLE_TREE_TABLE,
                         ROLE_LIST, ROLE_TABLE, ROLE_LIST_BOX):
            named.setdefault(role_name(obj), []).append(obj.name)
    spoken = [n for names in named.values() for n in names]
    for name in ("File name", "Folders", "Files"):
        check(name in spoken, "the %s window has no %r among its fields: %s" %
              (window_name, name, named))
    press(wait_for(lambda: find(dialog, ROLE_PUSH_BUTTON, "Cancel"), "the Cancel button"))
    wait_for(lambda: window(window_name) is None, "the %s window to hide" % window_name)


def dealt_hand(table):
    cards, amounts = read_table(table)
    return (cards, amounts) if len(cards["Your"]) >= 2 else None


def play_hand(table, money_before, hit_first):
    """Plays one hand through the buttons' actions: Hit Me once when asked, then Hold, unless
    the hand ends before. Answers the next bid prompt; gives the buttons pressed and the money
    that prompt names."""
    pressed = set()
    cards, amounts = wait_for(lambda: dealt_hand(table), "the dealt hand")
    check(cards["Dealer's"].get(1) == "face down",
          "the hole card does not say it lies face down: %r" % cards["Dealer's"].get(1))
    check(len(cards["Dealer's"]) == 2 and len(cards["Your"]) == 2,
          "a new hand shows %d dealer and %d player cards" %
          (len(cards["Dealer's"]), len(cards["Your"])))
    check(amounts["money"] == money_before - 10 and amounts["pot"] == 20,
          "after a bid of 10 from %d: money %d, pot %d" %
          (money_before, amounts["money"], amounts["pot"]))
    up_card = cards["Dealer's"][2].split(" of ")[0]
    check(amounts["dealer"] == VALUES[up_card],
          "while the hole card lies face down the dealer's total says %d, the up card is %s" %
          (amounts["dealer"], up_card))
    hold = find(table, ROLE_PUSH_BUTTON, "Hold")
    hit = find(table, ROLE_PUSH_BUTTON, "Hit Me")
    check(hold and hit, "Hold and Hit Me are not on view")
    check_description(hold, cards)
    check_description(hit, cards)

    if hit_first and result_alert(RESULTS) is None:
        press(hit)
        pressed.add("Hit Me")
        wait_for(lambda: result_alert(RESULTS) or 3 in read_table(table)[0]["Your"], "the third card")
        if result_alert(RESULTS) is None:
            cards, amounts = read_table(table)
            check(hand_total(cards["Your"]) == amounts["player"],
                  "after Hit Me the player's total reads %d, the cards make %d" %
                  (amounts["player"], hand_total(cards["Your"])))
            check_description(hold, cards)
    if result_alert(RESULTS) is None:
        press(hold)
        pressed.add("Hold")
    alert, result = wait_for(lambda: result_alert(RESULTS), "the hand's result message")
    cards, amounts = read_table(table)
    if result not in ("Tallyvine You Win", "You Bust. Dealer Wins"):
        check(cards["Dealer's"][1] != "face down", "after Hold the hole card still says face down")
    check_result(result, cards, amounts)
    print("hand played with %s: %s (player %d, dealer %d)" %
          (" and ".join(sorted(pressed)) or "no button", result, amounts["player"],
           amounts["dealer"]))
    press(wait_for(lambda: find(alert, ROLE_PUSH_BUTTON, "OK"), "the message's OK button"))
    return pressed, read_money(answer_prompt("BID"))


def read_money(bid_question):
    money = re.match(r"^You have (\d+) dollars left\. Minimum Bid \$10\. Place your Bid$",
                     bid_question)
    check(money, "the bid prompt: %r" % bid_question)
    return int(money.group(1))


def main():
    title = check_title()
    press(find(title, ROLE_PUSH_BUTTON, "New Game"))
    check(answer_prompt("Tallyvine", "Ann") == "Enter Your Name", "the name prompt's question")
    money = read_money(answer_prompt("BID"))
    check(money == 500, "a new game starts with %d dollars" % money)

    table = wait_for(lambda: window("Tallyvine 1.0", (ROLE_FRAME,)), "the table window")
    # A hand may end before a button is pressed (twenty-one dealt) or after Hit Me (a bust):
    # hands are played until each button has been pressed once.
    pressed = set()
    for _ in range(5):
        done, money = play_hand(table, money, hit_first="Hit Me" not in pressed)
        pressed |= done
        if pressed == {"Hit Me", "Hold"}:
            break
    check(pressed == {"Hit Me", "Hold"}, "five hands ended before %s was pressed" %
          " and ".join(sorted({"Hit Me", "Hold"} - pressed)))

    check_file_window("Save Game", "Save")
    check_file_window("Load Game", "Load")


if __name__ == "__main__":
    run(main)
