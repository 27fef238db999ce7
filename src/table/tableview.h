// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handrules.h"

#include <QColor>
#include <array>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace tv {

class PeriodicTimer;

class TableWindow;

// One control of the table as its view holds it. Anyone who reads the view gets the control as
// a const pointer; only the table, which made it, reaches it to change it (edit()), through its
// writers, which wake its timers.
template <typename Control> class TableControl
{
public:
    TableControl() = default;
    operator const Control *() const { return m_control; }
    const Control *operator->() const { return m_control; }

private:
    friend class TableWindow;
    TableControl &operator=(Control *control)
    {
        m_control = control;
        return *this;
    }
    Control *edit() const { return m_control; }

    Control *m_control = nullptr;
};

// The table window's controls, for reading: the game's state is what they show. The arrays are
// indexed by slot number 1 to 5 (element 0 is unused). Beside each, its object name.
struct TableView
{
    using Label = TableControl<QLabel>;
    using Slots = std::array<TableControl<QFrame>, 6>;
    using Labels = std::array<Label, 6>;

    Label dealerHandCaption;  // Label1
    Label playerHandCaption;  // label2, "Ann's Hand"
    Label dealerTotalCaption; // Label3
    Label dealerTotal;        // dtotal
    Label playerTotalCaption; // Label4
    Label playerTotal;        // ptotal
    Label potCaption;         // Label24
    Label potLabel;           // pot
    Label moneyCaption;       // Label23
    Label moneyLabel;         // money
    Label naturalBanner;      // tvlabel, shown over a natural

    Slots playerSlot;       // playercard(i), a card's white face
    Slots dealerSlot;       // dealercard(i); slot 1 is the hole card
    Labels playerRank;      // player1(i), the rank at the top left
    Labels playerRankBelow; // player2(i), its copy at the bottom right
    Labels dealerRank;      // dealer1(i)
    Labels dealerRankBelow; // dealer2(i)
    Labels playerPicture;   // playpic(i), the suit's picture
    Labels dealerPicture;   // dealpic(i)

    TableControl<QPushButton> holdButton; // Command1
    TableControl<QPushButton> hitButton;  // Command2

    TableControl<PeriodicTimer> bustWatchTimer; // Timer1, on from the first Hit
    TableControl<PeriodicTimer> refreshTimer;   // Timer2, writes the totals
};

// Whether a control is shown on the table (its own visibility, whether or not the table window
// itself is on the screen yet).
bool isShown(const QWidget *control);
QColor backColour(const QWidget *control);
// Whether the card of the slot with this rank label lies face down: its rank cannot be seen.
// Only the dealer's hole card does, from the deal until Hold turns it up.
bool isFaceDown(const QLabel *rank);
// The first of slots 3 to 5 not on view, where the next card of that side is turned up; nothing
// when all five are.
std::optional<int> nextHiddenSlot(const TableView::Slots &frames);

// Each side's cards as the hand-total rule reads them from the controls.
Side playerSide(const TableView &table);
Side dealerSide(const TableView &table);

} // namespace tv
