// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/handjudge.h"

#include <QString>
#include <cmath>

namespace tv::tests {

// An amount in whole cents: every bid the tests make is whole cents, so the ledger counts
// exactly where the table's amounts are doubles.
inline qint64 cents(double amount)
{
    return std::llround(amount * 100);
}

// The money the player should have, kept by a test beside the game: a bid leaves it, and a
// result pays what the hand's cards earned (judgeFromCards()), whatever the message says.
class Ledger
{
public:
    // Starts over from an amount the test knows the table holds: a new game's bankroll, a
    // loaded game's money.
    void startAt(double money) { m_balance = cents(money); }
    // A bid the money covers, taken: it leaves the money, and the result pays on it.
    void takeBid(double bid)
    {
        m_bid = cents(bid);
        m_balance -= m_bid;
    }
    // The pot, twice the bid, for a win; the bid back for a push.
    void pay(JudgedHand::Pays pays)
    {
        if (pays == JudgedHand::Pays::Pot)
            m_balance += 2 * m_bid;
        else if (pays == JudgedHand::Pays::Bid)
            m_balance += m_bid;
    }

    bool agreesWith(double money) const { return cents(money) == m_balance; }
    qint64 balance() const { return m_balance; }
    QString text() const { return QString::number(m_balance / 100.0); }

private:
    qint64 m_balance = 0;
    qint64 m_bid = 0;
};

} // namespace tv::tests
