// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tablespeech.h"

#include "platform/accessibility.h"
#include "table/tableview.h"

#include <QFrame>
#include <QLabel>

namespace tv {

namespace {

struct SlotControls
{
    const QFrame *frame;
    const QLabel *rank;
    const QLabel *picture;
};

SlotControls slotControls(const TableView &table, TableSide side, int slot)
{
    if (side == TableSide::Dealer)
        return {table.dealerSlot[slot], table.dealerRank[slot], table.dealerPicture[slot]};
    return {table.playerSlot[slot], table.playerRank[slot], table.playerPicture[slot]};
}

QString cardOf(const SlotControls &controls)
{
    return cardWords(controls.rank->text(), suitOfPicture(controls.picture));
}

} // namespace

QString slotSpeech(const TableView &table, TableSide side, int slot)
{
    const SlotControls controls = slotControls(table, side, slot);
    SlotView view;
    view.side = side;
    view.slot = slot;
    view.onView = isShown(controls.frame);
    view.faceDown = isFaceDown(controls.rank);
    view.rank = controls.rank->text();
    view.suit = suitOfPicture(controls.picture);
    return slotWords(view);
}

QString handSpeech(const TableView &table)
{
    // The totals are those of the cards on view, as the refresh is about to write them: a
    // screen reader that asks for the description as the focus comes back to the table after
    // the bid may come before the refresh's next tick.
    HandView hand;
    hand.playerTotal = QString::number(handTotal(playerSide(table)).total);
    hand.dealerTotal = QString::number(handTotal(dealerSide(table)).total);
    hand.holeCardDown = isFaceDown(table.dealerRank[1]);
    for (int i = 1; i <= SlotCount; ++i) {
        const SlotControls player = slotControls(table, TableSide::Player, i);
        if (isShown(player.frame) && !player.rank->text().isEmpty())
            hand.playerCards << cardOf(player);
        const SlotControls dealer = slotControls(table, TableSide::Dealer, i);
        if (isShown(dealer.frame) && !isFaceDown(dealer.rank) && !dealer.rank->text().isEmpty())
            hand.dealerCards << cardOf(dealer);
    }
    return handSummary(hand);
}

SpokenChange spokenChange(const TableView &table, const QWidget *control)
{
    for (const QLabel *figure :
         {table.dealerTotal, table.playerTotal, table.potLabel, table.moneyLabel}) {
        if (control == figure)
            return {SpokenChange::Kind::Figure};
    }
    // Only a slot's frame, its first rank label and its picture change what is said of it; the
    // second rank label is a copy of the first.
    for (int i = 1; i <= SlotCount; ++i) {
        for (const TableSide side : {TableSide::Dealer, TableSide::Player}) {
            const SlotControls controls = slotControls(table, side, i);
            if (control == controls.frame || control == controls.rank ||
                control == controls.picture)
                return {SpokenChange::Kind::Slot, side, i};
        }
    }
    return {};
}

} // namespace tv
