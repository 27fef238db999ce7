// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suit.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>

namespace tv {

inline constexpr int MinimumBid = 10;
// The money a new game starts with, and that a saved game is given back when its player runs
// out.
inline constexpr int StartingBankroll = 500;
// The dealer draws until its total reaches this.
inline constexpr int DealerStandsOn = 17;
// The best total: one over it is a bust, and the first two cards making it are a natural.
inline constexpr int TwentyOne = 21;
inline constexpr int SlotCount = 5;

// "A", "2" to "10", "J", "Q", "K" for the rank numbers 1 to 13.
QString rankText(int rank);

// What a card counts before the softening pass: 11 for "A", 10 for a face card, the number of a
// number card, 0 for an empty slot (or any text that is no rank).
int cardValue(QStringView rank);

// One side of the table as the hand-total rule sees it: the rank texts of slots 1 to 5 and which
// of them are counted.
struct Side
{
    std::array<QString, SlotCount> ranks;
    std::array<bool, SlotCount> counted{};
};

struct HandTotal
{
    int total = 0;
    // The card values of slots 1 to 5 as the softening pass left them.
    std::array<int, SlotCount> values{};
};

// Sums the counted slots; while the total is over 21, lowers counted aces from 11 to 1 one by one
// in slot order.
HandTotal handTotal(const Side &side);

// How the player's hand stands by its cards alone. A natural is the first two cards making
// exactly 21 as the softening pass left them; a bust a total over 21; either ends the hand at
// once. A natural is judged first. An open hand waits for Hit Me or Hold.
enum class HandStanding { Open, Natural, Bust };
HandStanding handStanding(const HandTotal &player);

// How a held hand ends, from the two totals once the dealer has played.
enum class Outcome {
    DealerShort,  // five dealer cards and still under 17: the player loses
    DealerBust,   // the dealer is over 21: the player wins
    PlayerHigher, // the player wins
    Push,         // equal totals: the bid comes back
    DealerHigher, // the player loses
};
Outcome settlement(int playerTotal, int dealerTotal);

struct Card
{
    int rank = 0; // 1 to 13
    Suit suit = Suit::Heart;
    // What the redeal rule compares: the rank plus the suit's draw number.
    int key() const { return rank + suitDrawNumber(suit); }
};

struct Deal
{
    std::array<Card, SlotCount> dealer;
    std::array<Card, SlotCount> player;
    int draws = 0; // how many times all ten cards were drawn
};

// The redeal rule: the player's cards are compared with each other in all ten pairs, player slot 1
// with all five dealer slots and player slot i > 1 with dealer slots i+1 to 5; 21 pairs in all.
// The dealer's cards are never compared with each other.
bool needsRedeal(const Deal &deal);

// Draws ten cards, slot by slot (dealer's suit, player's suit, dealer's rank, player's rank),
// until a deal passes the redeal rule. `drawWhole(n)` gives a whole number from 1 to n.
Deal dealHand(const std::function<int(int)> &drawWhole);

} // namespace tv
