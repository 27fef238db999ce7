// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/helpers.h"

#include "platform/periodictimer.h"
#include "platform/scriptedservices.h"
#include "table/tablewindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace tv::tests {

// Draws that make the given card: the whole part of a draw times n, plus 1, gives the number.
inline double drawFor(int number, int n)
{
    return (number - 0.5) / n;
}

// The 20 draws of one deal: per slot the dealer's suit, the player's suit, the dealer's rank and
// the player's rank. Ranks 1 to 13, suits 1 to 4.
struct ScriptedCard
{
    int rank;
    int suit;
};
inline std::vector<double> dealDraws(const std::array<ScriptedCard, 5> &dealer,
                                     const std::array<ScriptedCard, 5> &player)
{
    std::vector<double> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(drawFor(dealer[i].suit, 4));
        draws.push_back(drawFor(player[i].suit, 4));
        draws.push_back(drawFor(dealer[i].rank, 13));
        draws.push_back(drawFor(player[i].rank, 13));
    }
    return draws;
}

// Draws for a deal of the given ranks (1 to 13, slots 1 to 5) whose suits are chosen so that the
// deal passes the redeal rule at once.
inline std::vector<double> dealOf(const std::array<int, 5> &dealerRanks,
                                  const std::array<int, 5> &playerRanks)
{
    Deal deal;
    for (int i = 0; i < 5; ++i) {
        deal.dealer[i] = {dealerRanks[i], Suit::Heart};
        deal.player[i] = {playerRanks[i], Suit::Heart};
    }
    // Walk through the suit combinations in a fixed order until the rule is met.
    for (std::uint32_t code = 0; code < (1u << 20); ++code) {
        for (int i = 0; i < 5; ++i) {
            deal.dealer[i].suit = suitFromDraw(1 + static_cast<int>((code >> (4 * i)) & 3));
            deal.player[i].suit = suitFromDraw(1 + static_cast<int>((code >> (4 * i + 2)) & 3));
        }
        if (!needsRedeal(deal))
            break;
    }
    std::array<ScriptedCard, 5> dealer{};
    std::array<ScriptedCard, 5> player{};
    for (int i = 0; i < 5; ++i) {
        dealer[i] = {deal.dealer[i].rank, suitDrawNumber(deal.dealer[i].suit)};
        player[i] = {deal.player[i].rank, suitDrawNumber(deal.player[i].suit)};
    }
    return dealDraws(dealer, player);
}

// Lets the event loop run, timers included, for about `ms` milliseconds.
inline void letTimersRun(int ms = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets the timers run until `done` holds, for at most `limitMs`: on a loaded machine a 5 ms timer
// may tick far less often than every 5 ms, so a test that needs some ticks waits for them.
template <typename Done> bool letTimersRunUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Lets the timers run until the table's own have no tick still to come: every change made so far
// has reached the totals and the bust watch. While a message or prompt is open the ticks wait
// for it, so there is nothing to wait for. False if that takes longer than `limitMs`.
inline bool letTableSettle(const TableWindow &table, int limitMs = 5000)
{
    return letTimersRunUntil(
        [&table] {
            return DialogStep::isRunning() || (!table.view().refreshTimer->hasTickPending() &&
                                               !table.view().bustWatchTimer->hasTickPending());
        },
        limitMs);
}

// A table window on scripted services.
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override { table = std::make_unique<TableWindow>(services, rewriteBankroll); }

    static void letTimersRun(int ms = 30) { tests::letTimersRun(ms); }

    QString text(const QLabel *label) const { return label->text(); }

    // Starts a hand with the given money and bid answer, on whatever cards the draws give.
    void startHandWith(double startMoney, const char *bidAnswer)
    {
        table->setMoney(startMoney);
        services.answerPrompt(QString::fromLatin1(bidAnswer));
        table->startHand();
    }

    ScriptedServices services;
    // What the table is given to rewrite a saved game with; set before SetUp().
    TableWindow::RewriteBankroll rewriteBankroll;
    std::unique_ptr<TableWindow> table;
};

} // namespace tv::tests
