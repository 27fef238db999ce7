// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tablewords.h"

#include <QString>

class QWidget;

namespace tv {

struct TableView;

// What a screen reader reads on the table: each card slot one object that says its card, each
// figure said with its caption, and on both buttons a description that sums up the hand. These
// read the table and give the words; the table keeps them on its controls and sets a name only
// when it changes, as Qt tells a listening screen reader of every one.

// The name of a slot's frame: "Dealer's card 1: face down", "Your card 3: ace of spades".
QString slotSpeech(const TableView &table, TableSide side, int slot);

// The description both buttons carry: the hand as it stands, from the cards on view.
QString handSpeech(const TableView &table);

// What a change of a control changes in what is said of the table.
struct SpokenChange
{
    enum class Kind {
        Nothing, // a caption, the second rank label (a copy of the first), ...
        Figure,  // a total, the pot or the money: its value is told
        Slot,    // a slot's frame, first rank label or picture: its name and the hand
    };
    Kind kind = Kind::Nothing;
    TableSide side = TableSide::Player;
    int slot = 0;
};
SpokenChange spokenChange(const TableView &table, const QWidget *control);

} // namespace tv
