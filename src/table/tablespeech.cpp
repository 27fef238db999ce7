// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tablespeech.h"

#include "core/tablewords.h"
#include "platform/accessibility.h"
#include "table/tablewindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tv {

namespace {

struct SlotControls
{
    QFrame *frame;
    QLabel *rank;
    QLabel *picture;
};

SlotControls slotControls(const TableWindow &table, TableSide side, int slot)
{
    if (side == TableSide::Dealer)
        return {table.dealercard[slot], table.dealer1[slot], table.dealpic[slot]};
    return {table.playercard[slot], table.player1[slot], table.playpic[slot]};
}

// A slot's card is face down while its rank cannot be seen: the hole card, before Hold.
bool isFaceDown(const SlotControls &controls)
{
    return !TableWindow::isShown(controls.rank);
}

QString cardOf(const SlotControls &controls)
{
    return cardWords(controls.rank->text(), controls.picture->accessibleName());
}

void speakSlot(TableWindow &table, TableSide side, int slot)
{
    const SlotControls controls = slotControls(table, side, slot);
    SlotView view;
    view.side = side;
    view.slot = slot;
    view.onView = TableWindow::isShown(controls.frame);
    view.faceDown = isFaceDown(controls);
    view.rank = controls.rank->text();
    view.suit = controls.picture->accessibleName();
    updateAccessibleName(controls.frame, slotWords(view));
}

void speakHand(TableWindow &table)
{
    // The totals are those of the cards on view, as the refresh is about to write them: a
    // screen reader that asks for the description as the focus comes back to the table after
    // the bid may come before the refresh's next tick.
    HandView hand;
    hand.playerTotal = QString::number(handTotal(table.playerSide()).total);
    hand.dealerTotal = QString::number(handTotal(table.dealerSide()).total);
    hand.holeCardDown = isFaceDown(slotControls(table, TableSide::Dealer, 1));
    for (int i = 1; i <= SlotCount; ++i) {
        const SlotControls player = slotControls(table, TableSide::Player, i);
        if (TableWindow::isShown(player.frame) && !player.rank->text().isEmpty())
            hand.playerCards << cardOf(player);
        const SlotControls dealer = slotControls(table, TableSide::Dealer, i);
        if (TableWindow::isShown(dealer.frame) && !isFaceDown(dealer) &&
            !dealer.rank->text().isEmpty())
            hand.dealerCards << cardOf(dealer);
    }
    // Both buttons carry it, so it is heard whichever the focus lands on.
    const QString summary = handSummary(hand);
    updateAccessibleDescription(table.Command1, summary);
    updateAccessibleDescription(table.Command2, summary);
}

} // namespace

void prepareTableSpeech(TableWindow &table)
{
    readWithin(table.Label3);
    readWithin(table.Label4);
    readWithin(table.Label24);
    readWithin(table.Label23);
    readAsFigure(table.dtotal, QStringLiteral("Dealer's total"), FigureUnit::None);
    readAsFigure(table.ptotal, QStringLiteral("Player's total"), FigureUnit::None);
    readAsFigure(table.pot, QStringLiteral("Pot"), FigureUnit::Dollars);
    readAsFigure(table.money, QStringLiteral("Money left"), FigureUnit::Dollars);
    // The banner's wide gap is drawn, not said.
    updateAccessibleName(table.tvlabel, QStringLiteral("Tallyvine"));
    for (int i = 1; i <= SlotCount; ++i) {
        readAsOneObject(table.dealercard[i]);
        readAsOneObject(table.playercard[i]);
    }
    speakWholeTable(table);
}

void speakTableChange(TableWindow &table, QWidget *control)
{
    // A figure's name follows its text; its value is told here.
    for (QLabel *figure : {table.dtotal, table.ptotal, table.pot, table.money}) {
        if (control == figure) {
            announceValueChange(figure);
            return;
        }
    }
    // Only a slot's frame, its first rank label and its picture change what is said of it; the
    // second rank label is a copy of the first.
    for (int i = 1; i <= SlotCount; ++i) {
        for (const TableSide side : {TableSide::Dealer, TableSide::Player}) {
            const SlotControls controls = slotControls(table, side, i);
            if (control == controls.frame || control == controls.rank ||
                control == controls.picture) {
                speakSlot(table, side, i);
                speakHand(table);
                return;
            }
        }
    }
}

void speakWholeTable(TableWindow &table)
{
    for (int i = 1; i <= SlotCount; ++i) {
        speakSlot(table, TableSide::Dealer, i);
        speakSlot(table, TableSide::Player, i);
    }
    speakHand(table);
}

} // namespace tv
