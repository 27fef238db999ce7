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

// The table window's controls, for reading: the game's state is what they show. Each is held
// const, so only the table's writers, which wake its timers, can change one. The arrays are
// indexed by slot number 1 to 5 (element 0 is unused). Beside each, its object name.
struct TableView
{
    const QLabel *dealerHandCaption = nullptr;  // Label1
    const QLabel *playerHandCaption = nullptr;  // label2, "Ann's Hand"
    const QLabel *dealerTotalCaption = nullptr; // Label3
    const QLabel *dealerTotal = nullptr;        // dtotal
    const QLabel *playerTotalCaption = nullptr; // Label4
    const QLabel *playerTotal = nullptr;        // ptotal
    const QLabel *potCaption = nullptr;         // Label24
    const QLabel *potLabel = nullptr;           // pot
    const QLabel *moneyCaption = nullptr;       // Label23
    const QLabel *moneyLabel = nullptr;         // money
    const QLabel *naturalBanner = nullptr;      // tvlabel, shown over a natural

    std::array<const QFrame *, 6> playerSlot{};      // playercard(i), a card's white face
    std::array<const QFrame *, 6> dealerSlot{};      // dealercard(i); slot 1 is the hole card
    std::array<const QLabel *, 6> playerRank{};      // player1(i), the rank at the top left
    std::array<const QLabel *, 6> playerRankBelow{}; // player2(i), its copy at the bottom right
    std::array<const QLabel *, 6> dealerRank{};      // dealer1(i)
    std::array<const QLabel *, 6> dealerRankBelow{}; // dealer2(i)
    std::array<const QLabel *, 6> playerPicture{};   // playpic(i), the suit's picture
    std::array<const QLabel *, 6> dealerPicture{};   // dealpic(i)

    const QPushButton *holdButton = nullptr; // Command1
    const QPushButton *hitButton = nullptr;  // Command2

    const PeriodicTimer *bustWatchTimer = nullptr; // Timer1, on from the first Hit
    const PeriodicTimer *refreshTimer = nullptr;   // Timer2, writes the totals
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
std::optional<int> nextHiddenSlot(const std::array<const QFrame *, 6> &frames);

// Each side's cards as the hand-total rule reads them from the controls.
Side playerSide(const TableView &table);
Side dealerSide(const TableView &table);

} // namespace tv
