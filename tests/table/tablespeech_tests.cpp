// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessibletree.h"
#include "support/tablefixture.h"

#include <QAccessibleValueInterface>
#include <QFrame>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace tv::tests {
namespace {

constexpr int Hearts = 1, Clubs = 2, Spades = 3, Diamonds = 4;
constexpr int K = 13;

std::string str(const QString &text)
{
    return text.toStdString();
}

class TableSpeechTest : public TableTest
{
protected:
    // The table hands out its controls read-only; asking Qt what a screen reader reads of one
    // changes nothing on it.
    static QObject *asked(const QObject *control) { return const_cast<QObject *>(control); }
    std::string name(const QObject *control) const { return str(accessibleName(asked(control))); }
    std::string description(const QObject *control) const
    {
        return str(accessibleDescription(asked(control)));
    }
    double value(const QObject *figure) const
    {
        QAccessibleValueInterface *v = accessible(asked(figure))->valueInterface();
        return v ? v->currentValue().toDouble() : -1;
    }

    // Lets the refresh tick until both totals show the cards on view (on a busy display its
    // first tick can take longer than a few milliseconds).
    void letRefreshCatchUp()
    {
        const auto caughtUp = [this] {
            return text(table->view().playerTotal) ==
                       QString::number(handTotal(table->playerSide()).total) &&
                   text(table->view().dealerTotal) ==
                       QString::number(handTotal(table->dealerSide()).total);
        };
        QElapsedTimer clock;
        clock.start();
        do
            letTimersRun(10);
        while (!caughtUp() && clock.elapsed() < 2000);
    }

    // Deals the given cards for a bid of 20 against 500, and lets the refresh write the totals.
    void dealHand(const std::array<ScriptedCard, 5> &dealer,
                  const std::array<ScriptedCard, 5> &player)
    {
        Deal deal;
        for (int i = 0; i < 5; ++i) {
            deal.dealer[i] = {dealer[i].rank, suitFromDraw(dealer[i].suit)};
            deal.player[i] = {player[i].rank, suitFromDraw(player[i].suit)};
        }
        ASSERT_FALSE(needsRedeal(deal)) << "the scripted deal must stand";
        services.queueDraws(dealDraws(dealer, player));
        startHandWith(500, "20");
        letRefreshCatchUp();
    }
};

TEST_F(TableSpeechTest, TheLoadedTableSpeaksItsEmptySlotsAndFigures)
{
    EXPECT_EQ(name(table->view().dealerSlot[1]), "Dealer's card 1: face down");
    EXPECT_EQ(name(table->view().dealerSlot[2]), "Dealer's card 2: empty");
    EXPECT_EQ(name(table->view().playerSlot[1]), "Your card 1: empty");
    EXPECT_EQ(name(table->view().playerSlot[2]), "Your card 2: empty");
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(name(table->view().dealerSlot[i]), "") << i;
        EXPECT_EQ(name(table->view().playerSlot[i]), "") << i;
    }
    EXPECT_EQ(name(table->view().moneyLabel), "Money left: 100 dollars");
    EXPECT_EQ(value(table->view().moneyLabel), 100);
    EXPECT_EQ(name(table->view().potLabel), "Pot");
    EXPECT_EQ(name(table->view().playerTotal), "Player's total");
    EXPECT_EQ(name(table->view().naturalBanner), "Tallyvine");
    EXPECT_EQ(description(table->view().holdButton), "");

    // The refresh's first tick writes the totals, and their names follow.
    letRefreshCatchUp();
    EXPECT_EQ(name(table->view().playerTotal), "Player's total: 0");
    EXPECT_EQ(name(table->view().dealerTotal), "Dealer's total: 0");
    EXPECT_EQ(value(table->view().dealerTotal), 0);
}

TEST_F(TableSpeechTest, EachSlotIsOneObjectAndNoCaptionIsReadApart)
{
    dealHand({{{7, Hearts}, {9, Spades}, {8, Clubs}, {2, Hearts}, {3, Clubs}}},
             {{{10, Spades}, {2, Clubs}, {5, Hearts}, {K, Diamonds}, {4, Diamonds}}});
    const std::vector<QAccessibleInterface *> tree = accessibleTree(accessible(table.get()));

    std::vector<QObject *> reached;
    for (QAccessibleInterface *iface : tree) {
        reached.push_back(iface->object());
        // Going down and coming back up agree, as a screen reader relies on.
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->parent()->object(), iface->object());
            EXPECT_EQ(iface->indexOfChild(child), i);
        }
    }
    const auto isReached = [&](const QObject *object) {
        return std::find(reached.begin(), reached.end(), object) != reached.end();
    };
    for (int i = 1; i <= 5; ++i) {
        for (const QFrame *frame : {table->view().dealerSlot[i], table->view().playerSlot[i]}) {
            EXPECT_TRUE(isReached(frame)) << str(frame->objectName());
            EXPECT_EQ(accessible(asked(frame))->childCount(), 0) << str(frame->objectName());
            EXPECT_EQ(accessible(asked(frame))->role(), QAccessible::StaticText);
        }
        for (const QLabel *part :
             {table->view().dealerRank[i], table->view().dealerRankBelow[i],
              table->view().dealerPicture[i], table->view().playerRank[i],
              table->view().playerRankBelow[i], table->view().playerPicture[i]})
            EXPECT_FALSE(isReached(part)) << str(part->objectName());
    }
    for (const QLabel *caption :
         {table->view().dealerTotalCaption, table->view().playerTotalCaption,
          table->view().potCaption, table->view().moneyCaption})
        EXPECT_FALSE(isReached(caption)) << str(caption->objectName());
    for (const QLabel *figure : {table->view().dealerTotal, table->view().playerTotal,
                                 table->view().potLabel, table->view().moneyLabel})
        EXPECT_TRUE(isReached(figure)) << str(figure->objectName());
    EXPECT_TRUE(isReached(table->view().holdButton));
    EXPECT_TRUE(isReached(table->view().hitButton));

    // What is on view, in words: no bare rank, no nameless picture, no caption without figure.
    table->show();
    const QStringList onView = namesOnView(table->centralWidget());
    EXPECT_EQ(str(onView.join(QStringLiteral(" | "))),
              "Dealer's Hand | Player's Hand | Dealer's total: 9 | Player's total: 12 | "
              "Pot: 40 dollars | Money left: 480 dollars | Hold | Hit Me | "
              "Dealer's card 1: face down | Your card 1: ten of spades | "
              "Dealer's card 2: nine of spades | Your card 2: two of clubs");
}

TEST_F(TableSpeechTest, AHandIsSpokenAsItIsPlayed)
{
    dealHand({{{7, Hearts}, {9, Spades}, {8, Clubs}, {2, Hearts}, {3, Clubs}}},
             {{{10, Spades}, {2, Clubs}, {5, Hearts}, {K, Diamonds}, {4, Diamonds}}});
    EXPECT_EQ(name(table->view().dealerSlot[1]), "Dealer's card 1: face down");
    EXPECT_EQ(name(table->view().dealerSlot[2]), "Dealer's card 2: nine of spades");
    EXPECT_EQ(name(table->view().playerSlot[1]), "Your card 1: ten of spades");
    EXPECT_EQ(name(table->view().playerSlot[2]), "Your card 2: two of clubs");
    EXPECT_EQ(name(table->view().playerSlot[3]), "")
        << "the next card is not told before it is shown";
    EXPECT_EQ(name(table->view().playerPicture[1]), "Spades");
    EXPECT_EQ(name(table->view().moneyLabel), "Money left: 480 dollars");
    EXPECT_EQ(value(table->view().moneyLabel), 480);
    EXPECT_EQ(name(table->view().potLabel), "Pot: 40 dollars");
    const std::string dealt =
        "Your cards: ten of spades, two of clubs; total 12. Dealer shows nine of spades.";
    EXPECT_EQ(description(table->view().holdButton), dealt);
    EXPECT_EQ(description(table->view().hitButton), dealt);

    // The hand is told whole at once, before the refresh has written the new total.
    table->hit();
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("12"));
    EXPECT_EQ(description(table->view().holdButton),
              "Your cards: ten of spades, two of clubs, five of "
              "hearts; total 17. Dealer shows nine of spades.");
    letRefreshCatchUp();
    EXPECT_EQ(name(table->view().playerSlot[3]), "Your card 3: five of hearts");
    EXPECT_EQ(name(table->view().playerTotal), "Player's total: 17");
    EXPECT_EQ(description(table->view().holdButton),
              "Your cards: ten of spades, two of clubs, five of "
              "hearts; total 17. Dealer shows nine of spades.");

    // Hold: the dealer turns the hole card up, draws the eight to 24 and busts. While the
    // result is on the screen the whole hand is told; at the next bid the hole card is down
    // again and the dealer's third card has gone.
    std::vector<std::string> atResult;
    std::vector<std::string> atNextBid;
    services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
        auto &seen = dialog.kind == ScriptedServices::Kind::Message ? atResult : atNextBid;
        seen = {name(table->view().dealerSlot[1]), name(table->view().dealerSlot[3]),
                name(table->view().dealerTotal), description(table->view().holdButton)};
    };
    services.answerPrompt(std::nullopt);
    table->hold();
    ASSERT_EQ(atResult.size(), 4u);
    EXPECT_EQ(atResult[0], "Dealer's card 1: seven of hearts");
    EXPECT_EQ(atResult[1], "Dealer's card 3: eight of clubs");
    EXPECT_EQ(atResult[2], "Dealer's total: 24");
    EXPECT_EQ(atResult[3], "Your cards: ten of spades, two of clubs, five of hearts; total 17. "
                           "Dealer's cards: seven of hearts, nine of spades, eight of clubs; "
                           "total 24.");
    ASSERT_EQ(atNextBid.size(), 4u);
    EXPECT_EQ(atNextBid[0], "Dealer's card 1: face down");
    EXPECT_EQ(atNextBid[1], "");
    EXPECT_EQ(atNextBid[2], "Dealer's total: 0");
    EXPECT_EQ(atNextBid[3], "Your cards: ten of spades, two of clubs; total 12. Dealer shows "
                            "nine of spades.");
}

TEST_F(TableSpeechTest, ACardOfTheSameRankAsTheOneBeforeItTellsItsNewSuit)
{
    dealHand({{{7, Hearts}, {9, Spades}, {8, Clubs}, {2, Hearts}, {3, Clubs}}},
             {{{10, Spades}, {2, Clubs}, {5, Hearts}, {K, Diamonds}, {4, Diamonds}}});
    // The next deal writes the same ranks, so no rank label changes; only the pictures do.
    services.answerPrompt(std::nullopt);
    services.whileOpen = [](const ScriptedServices::Dialog &) {};
    dealHand({{{7, Clubs}, {9, Hearts}, {8, Hearts}, {2, Clubs}, {3, Clubs}}},
             {{{10, Hearts}, {2, Diamonds}, {5, Clubs}, {K, Spades}, {4, Hearts}}});
    EXPECT_EQ(name(table->view().dealerSlot[2]), "Dealer's card 2: nine of hearts");
    EXPECT_EQ(name(table->view().playerSlot[1]), "Your card 1: ten of hearts");
    EXPECT_EQ(description(table->view().hitButton),
              "Your cards: ten of hearts, two of diamonds; total 12. Dealer shows nine of hearts.");
}

// What Qt tells a listening screen reader. Qt sends its events on only while its platform
// bridge is active, which the offscreen platform has none of: these checks run when the program
// runs on the accessibility bus (tests/support/onaccessibilitybus.sh, the CTest entry
// accessibility.TableEventsReachTheBridge) and are skipped elsewhere. The handler takes the
// events in place of the bridge.
class TableEventsTest : public TableSpeechTest
{
protected:
    void SetUp() override
    {
        if (!BridgeEvents::isExpected())
            GTEST_SKIP() << "not on the accessibility bus";
        ASSERT_TRUE(BridgeEvents::waitForBridge()) << "the accessibility bridge did not come on";
        TableSpeechTest::SetUp();
        table->show();
        m_bridge = std::make_unique<BridgeEvents>();
    }
    void TearDown() override { m_bridge.reset(); }

    static std::vector<BridgeEvents::Event> &events() { return BridgeEvents::log(); }
    static int count(const QObject *object, QAccessible::Event type)
    {
        return BridgeEvents::count(const_cast<QObject *>(object), type);
    }

private:
    std::unique_ptr<BridgeEvents> m_bridge;
};

TEST_F(TableEventsTest, EachChangeIsToldOnceAndAnIdleTableIsSilent)
{
    dealHand({{{7, Hearts}, {9, Spades}, {8, Clubs}, {2, Hearts}, {3, Clubs}}},
             {{{10, Spades}, {2, Clubs}, {5, Hearts}, {K, Diamonds}, {4, Diamonds}}});
    // The bid, the deal and the refresh: the figures tell their new values, and no slot's name
    // changes more than once for the whole of it.
    EXPECT_GE(count(table->view().moneyLabel, QAccessible::ValueChanged), 1);
    EXPECT_GE(count(table->view().potLabel, QAccessible::ValueChanged), 1);
    EXPECT_GE(count(table->view().playerTotal, QAccessible::NameChanged), 1);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_LE(count(table->view().dealerSlot[i], QAccessible::NameChanged), 1) << i;
        EXPECT_LE(count(table->view().playerSlot[i], QAccessible::NameChanged), 1) << i;
    }
    EXPECT_EQ(count(table->view().playerSlot[1], QAccessible::NameChanged), 1);
    EXPECT_GE(count(table->view().holdButton, QAccessible::DescriptionChanged), 1);

    // Nothing changes while the player thinks, and nothing is said.
    events().clear();
    letTimersRun(60);
    EXPECT_TRUE(events().empty()) << events().size() << " events from an idle table";

    table->hit();
    letRefreshCatchUp();
    EXPECT_EQ(count(table->view().playerSlot[3], QAccessible::ObjectShow), 1);
    EXPECT_EQ(count(table->view().playerSlot[3], QAccessible::NameChanged), 1);
    EXPECT_EQ(count(table->view().playerSlot[4], QAccessible::NameChanged), 0);
    EXPECT_EQ(count(table->view().playerTotal, QAccessible::NameChanged), 1);
    EXPECT_EQ(count(table->view().playerTotal, QAccessible::ValueChanged), 1);
    EXPECT_EQ(count(table->view().hitButton, QAccessible::DescriptionChanged), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Hold, where each hand puts the focus, also tells the card Hit Me turned up, in Qt's own
    // announcement, which cuts in on whatever the reader is saying; the button's description
    // changes once, with the hand.
    EXPECT_EQ(count(table->view().holdButton, QAccessible::DescriptionChanged), 1);
    ASSERT_EQ(BridgeEvents::announcements().size(), 1u);
    const BridgeEvents::Announcement &said = BridgeEvents::announcements().front();
    EXPECT_EQ(said.object, table->view().holdButton);
    EXPECT_EQ(str(said.words), "Your card 3: five of hearts; total 17.");
    EXPECT_EQ(said.politeness, QAccessible::AnnouncementPoliteness::Assertive);
#else
    // Hold, where each hand puts the focus, also tells the card Hit Me turned up: the words go
    // to the reader in a signal of their own, and Qt's event after them has it read the
    // button's own description again.
    EXPECT_EQ(count(table->view().holdButton, QAccessible::DescriptionChanged), 2);
#endif
}

} // namespace
} // namespace tv::tests
