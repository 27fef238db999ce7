// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/tableview.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

namespace tv::tests {

// What a hand's cards say its result is, counted by the tests themselves and not by the game's
// rules, so that a ledger built on it does not share the game's mistakes. Read from the table as
// it stands when a result is told: the player's cards on view, and every dealer card, on view or
// not, since the test plays the dealer's draw itself.
struct JudgedHand
{
    enum class Pays { Nothing, Bid, Pot };
    QString message;
    Pays pays = Pays::Nothing;
};

namespace judging {

inline int valueOf(const QString &rank)
{
    if (rank == QLatin1String("A"))
        return 11;
    if (rank == QLatin1String("J") || rank == QLatin1String("Q") || rank == QLatin1String("K"))
        return 10;
    return rank.toInt(); // 0 for an empty slot
}

// A total of the counted cards with as many aces counted 1 as it takes to reach 21 or less.
inline int totalOf(const std::array<QString, 5> &ranks, const std::array<bool, 5> &counted)
{
    int total = 0;
    int aces = 0;
    for (int i = 0; i < 5; ++i) {
        if (!counted[i])
            continue;
        total += valueOf(ranks[i]);
        aces += ranks[i] == QLatin1String("A");
    }
    for (; total > 21 && aces > 0; --aces)
        total -= 10;
    return total;
}

} // namespace judging

inline JudgedHand judgeFromCards(const TableView &view)
{
    using namespace judging;
    std::array<QString, 5> player;
    std::array<QString, 5> dealer;
    std::array<bool, 5> playerCounted{true, true};
    for (int i = 0; i < 5; ++i) {
        player[i] = view.playerRank[i + 1]->text();
        dealer[i] = view.dealerRank[i + 1]->text();
        if (i >= 2)
            playerCounted[i] = !view.playerSlot[i + 1]->isHidden();
    }
    const auto isTen = [](const QString &rank) { return valueOf(rank) == 10; };
    // An ace and a card counting 10 dealt as the first two are a natural, however soon the
    // player pressed a button.
    if ((player[0] == QLatin1String("A") && isTen(player[1])) ||
        (isTen(player[0]) && player[1] == QLatin1String("A")))
        return {QStringLiteral("Tallyvine You Win"), JudgedHand::Pays::Pot};
    const int playerTotal = totalOf(player, playerCounted);
    if (playerTotal > 21)
        return {QStringLiteral("You Bust. Dealer Wins"), JudgedHand::Pays::Nothing};
    // The dealer turns its hole card up and draws its slots 3 to 5 in turn until it has 17.
    std::array<bool, 5> dealerCounted{true, true};
    for (int i = 2; i < 5 && totalOf(dealer, dealerCounted) < 17; ++i)
        dealerCounted[i] = true;
    const int dealerTotal = totalOf(dealer, dealerCounted);
    if (dealerTotal < 17)
        return {QStringLiteral("You Lose"), JudgedHand::Pays::Nothing};
    if (dealerTotal > 21)
        return {QStringLiteral("Dealer Bust. You Win"), JudgedHand::Pays::Pot};
    if (playerTotal > dealerTotal)
        return {QStringLiteral("You Win"), JudgedHand::Pays::Pot};
    if (playerTotal == dealerTotal)
        return {QStringLiteral("PUSH"), JudgedHand::Pays::Bid};
    return {QStringLiteral("You Lose"), JudgedHand::Pays::Nothing};
}

// Whether a message is one that ends a hand.
inline bool isResultMessage(const QString &text)
{
    for (const char *result : {"Tallyvine You Win", "You Bust. Dealer Wins", "You Lose",
                               "Dealer Bust. You Win", "You Win", "PUSH"}) {
        if (text == QLatin1String(result))
            return true;
    }
    return false;
}

} // namespace tv::tests
