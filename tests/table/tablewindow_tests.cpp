// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tablefixture.h"

#include "platform/appearance.h"

#include "core/amount.h"

#include <QFrame>
#include <QPushButton>

namespace tv::testing {
namespace {

constexpr int A = 1, J = 11, Q = 12, K = 13;

const QString BidPrompt = QStringLiteral("BID");

class TableWindowTest : public TableTest
{
protected:
    // Starts a hand with money `startMoney`, the bid answer `bidAnswer` and the given ranks.
    void startHand(const char *startMoney, const char *bidAnswer, const std::array<int, 5> &dealer,
                   const std::array<int, 5> &player)
    {
        table->writeText(table->money, QString::fromLatin1(startMoney));
        services.answerPrompt(QString::fromLatin1(bidAnswer));
        services.queueDraws(dealOf(dealer, player));
        table->firstcards();
        services.clearLog();
    }

    QStringList messages() const
    {
        QStringList result;
        for (const auto &dialog : services.log()) {
            if (dialog.kind != ScriptedServices::Kind::Prompt)
                result << dialog.text;
        }
        return result;
    }

    int promptsAsked() const
    {
        int count = 0;
        for (const auto &dialog : services.log())
            count += dialog.kind == ScriptedServices::Kind::Prompt;
        return count;
    }

    // Lets the timers tick while every dialog is open, as a player who takes their time would.
    void tickWhileDialogsOpen()
    {
        services.whileOpen = [](const ScriptedServices::Dialog &) { letTimersRun(25); };
    }
};

TEST_F(TableWindowTest, LoadsWithTheDesignState)
{
    EXPECT_EQ(table->objectName(), QLatin1String("Form1"));
    EXPECT_EQ(table->windowTitle(), QLatin1String("Tallyvine 1.0"));
    EXPECT_EQ(text(table->money), QLatin1String("100"));
    EXPECT_TRUE(text(table->pot).isEmpty());
    EXPECT_TRUE(text(table->ptotal).isEmpty());
    EXPECT_EQ(text(table->label2), QLatin1String("Player's Hand"));
    EXPECT_FALSE(TableWindow::isShown(table->tvlabel));
    EXPECT_EQ(table->bidd, StoredValue::whole(10));
    EXPECT_TRUE(table->playername.isNothing());
    EXPECT_TRUE(table->thefile.isNothing());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(TableWindow::isShown(table->playercard[i]), i <= 2) << i;
        EXPECT_EQ(TableWindow::isShown(table->dealercard[i]), i <= 2) << i;
        EXPECT_TRUE(text(table->player1[i]).isEmpty());
        EXPECT_EQ(TableWindow::backColour(table->playercard[i]), colours::White);
    }
    EXPECT_EQ(TableWindow::backColour(table->dealercard[1]), colours::CardBack);
    EXPECT_FALSE(TableWindow::isShown(table->dealer1[1]));
    EXPECT_FALSE(TableWindow::isShown(table->dealpic[1]));
    EXPECT_TRUE(table->Timer2->isEnabled());
    EXPECT_FALSE(table->Timer1->isEnabled());
    EXPECT_EQ(table->Timer1->interval(), 5);
    EXPECT_EQ(table->Timer2->interval(), 5);
    // Every control is found by its name.
    EXPECT_EQ(table->findChild<QFrame *>(QStringLiteral("dealercard(1)")), table->dealercard[1]);
    EXPECT_EQ(table->findChild<QLabel *>(QStringLiteral("dealer1(3)")), table->dealer1[3]);
    EXPECT_EQ(table->findChild<QObject *>(QStringLiteral("Timer1")), table->Timer1);

    // The refresh's first tick writes "0" to both totals.
    letTimersRun(20);
    EXPECT_EQ(text(table->ptotal), QLatin1String("0"));
    EXPECT_EQ(text(table->dtotal), QLatin1String("0"));
}

TEST_F(TableWindowTest, BidPromptAsksWithTheMoneyAndTheDefaultBid)
{
    table->writeText(table->money, QStringLiteral("484.5"));
    table->bidd = StoredValue::whole(30);
    table->firstcards();
    ASSERT_EQ(services.log().size(), 1u);
    const auto &prompt = services.log().front();
    EXPECT_EQ(prompt.text,
              QLatin1String("You have 484.5 dollars left. Minimum Bid $10. Place your Bid"));
    EXPECT_EQ(prompt.title, BidPrompt);
    EXPECT_EQ(prompt.defaultAnswer, QLatin1String("30"));
    // While it is open: hole card down, totals "0", slots 3 to 5 hidden.
    EXPECT_EQ(TableWindow::backColour(table->dealercard[1]), colours::CardBack);
    EXPECT_EQ(text(table->dtotal), QLatin1String("0"));
    EXPECT_EQ(text(table->ptotal), QLatin1String("0"));
    EXPECT_EQ(services.reseeds(), 1);
}

struct BidCase
{
    const char *money;
    std::vector<std::optional<QString>> answers; // the last one is accepted
    int prompts;
    const char *moneyAfter;
    const char *potAfter;
};

TEST_F(TableWindowTest, BidRules)
{
    const std::optional<QString> cancel;
    const BidCase cases[] = {
        {"10", {QStringLiteral("10")}, 1, "0", "20"},
        {"10", {QStringLiteral("9")}, 1, "0", "20"},
        {"10", {QString()}, 1, "0", "20"},
        {"10", {cancel}, 1, "0", "20"},
        {"10", {QStringLiteral("11"), QStringLiteral("10")}, 2, "0", "20"},
        {"500", {QStringLiteral("500")}, 1, "0", "1000"},
        {"500", {QStringLiteral("501"), cancel}, 2, "490", "20"},
        {"500", {QStringLiteral("5")}, 1, "490", "20"},
        {"500", {QStringLiteral("0")}, 1, "490", "20"},
        {"500", {QStringLiteral("-20")}, 1, "490", "20"},
        {"500", {QStringLiteral("10.5")}, 1, "489.5", "21"},
        {"500", {QStringLiteral("15.5")}, 1, "484.5", "31"},
        {"500", {QStringLiteral("  25  ")}, 1, "475", "50"},
        {"500", {QStringLiteral("abc")}, 1, "490", "20"},
        {"500", {QStringLiteral("1,000")}, 1, "490", "20"},
        {"500", {QStringLiteral("1e3")}, 1, "490", "20"},
        {"500", {QStringLiteral("nan")}, 1, "490", "20"},
        {"500", {QStringLiteral("inf")}, 1, "490", "20"},
        {"500", {QStringLiteral("12abc")}, 1, "490", "20"},
        {"500", {QStringLiteral("   ")}, 1, "490", "20"},
        // Too large a number for the program reads as 0, so the bid is the minimum.
        {"500", {QString(10000, u'9')}, 1, "490", "20"},
        {"500", {QStringLiteral("99999999999"), QStringLiteral("20")}, 2, "480", "40"},
    };
    for (const auto &c : cases) {
        ScriptedServices fresh;
        TableWindow form(fresh);
        form.writeText(form.money, QString::fromLatin1(c.money));
        for (const auto &answer : c.answers)
            fresh.answerPrompt(answer);
        form.firstcards();
        const std::string name =
            std::string(c.money) + " / " +
            c.answers.front().value_or(QStringLiteral("<cancel>")).left(20).toStdString();
        EXPECT_EQ(static_cast<int>(fresh.log().size()), c.prompts) << name;
        EXPECT_EQ(form.money->text().toStdString(), c.moneyAfter) << name;
        EXPECT_EQ(form.pot->text().toStdString(), c.potAfter) << name;
        EXPECT_FALSE(fresh.ended()) << name;
    }
}

TEST_F(TableWindowTest, RejectedBidBringsBackTheDefaultNotTheAnswer)
{
    table->writeText(table->money, QStringLiteral("30"));
    table->bidd = StoredValue::whole(50);
    services.answerPrompt(QStringLiteral("50"));
    services.answerPrompt(QStringLiteral("30"));
    table->firstcards();
    ASSERT_EQ(services.log().size(), 2u);
    EXPECT_EQ(services.log()[1].defaultAnswer, QLatin1String("50"));
    EXPECT_EQ(text(table->money), QLatin1String("0"));
    EXPECT_EQ(table->bid, StoredValue::text(QStringLiteral("30")));
}

TEST_F(TableWindowTest, DealFillsTheSlotsAndFollowsTheRedealRule)
{
    // A first deal with two equal player keys is drawn again.
    std::vector<double> draws = dealOf({2, 3, 4, 5, 6}, {7, 7, 8, 9, 10});
    for (int i : {1, 5}) { // player slots 1 and 2 get the same rank and suit
        draws[static_cast<size_t>(i)] = drawFor(1, 4);
        draws[static_cast<size_t>(i + 2)] = drawFor(7, 13);
    }
    services.queueDraws(draws);
    services.queueDraws(dealOf({K, 9, 3, 4, 5}, {A, 7, 8, 9, 10}));
    table->writeText(table->money, QStringLiteral("500"));
    services.answerPrompt(QStringLiteral("10"));
    table->firstcards();

    const char *dealerRanks[] = {"K", "9", "3", "4", "5"};
    const char *playerRanks[] = {"A", "7", "8", "9", "10"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(text(table->dealer1[i]), QLatin1String(dealerRanks[i - 1]));
        EXPECT_EQ(text(table->dealer2[i]), QLatin1String(dealerRanks[i - 1]));
        EXPECT_EQ(text(table->player1[i]), QLatin1String(playerRanks[i - 1]));
        EXPECT_EQ(text(table->player2[i]), QLatin1String(playerRanks[i - 1]));
        EXPECT_FALSE(table->playpic[i]->pixmap().isNull());
        EXPECT_EQ(TableWindow::isShown(table->playercard[i]), i <= 2);
    }
    EXPECT_FALSE(table->windowIcon().isNull());
    // Refresh: the hole card is down, so the dealer shows slot 2 alone.
    letTimersRun(20);
    EXPECT_EQ(text(table->ptotal), QLatin1String("18"));
    EXPECT_EQ(text(table->dtotal), QLatin1String("9"));
}

TEST_F(TableWindowTest, NaturalIsPaidExactlyOnceWhileTimersTick)
{
    startHand("500", "10", {A, Q, 2, 3, 4}, {A, K, 5, 6, 7});
    tickWhileDialogsOpen();
    bool bannerShownWithMessage = false;
    services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
        if (dialog.text == QLatin1String("Tallyvine You Win"))
            bannerShownWithMessage = TableWindow::isShown(table->tvlabel);
        letTimersRun(25);
    };
    letTimersRun(30);

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Tallyvine You Win")});
    EXPECT_TRUE(bannerShownWithMessage);
    EXPECT_EQ(promptsAsked(), 1); // the next hand's bid prompt, left unanswered
    EXPECT_EQ(text(table->money), QLatin1String("510"));
    EXPECT_FALSE(TableWindow::isShown(table->tvlabel));
    // The dealer's natural did not matter, and its hole card stayed down.
    EXPECT_EQ(TableWindow::backColour(table->dealercard[1]), colours::CardBack);
}

TEST_F(TableWindowTest, FifteenAndAHalfBidThenANaturalWins)
{
    startHand("500", "15.5", {2, 3, 4, 5, 6}, {K, A, 5, 6, 7});
    EXPECT_EQ(text(table->money), QLatin1String("484.5"));
    EXPECT_EQ(text(table->pot), QLatin1String("31"));
    table->refresh();
    EXPECT_EQ(text(table->money), QLatin1String("515.5"));
}

TEST_F(TableWindowTest, WinAddsThePotWithoutFloatingPointTails)
{
    table->writeText(table->money, QStringLiteral("489.9"));
    table->writeText(table->pot, QStringLiteral("20.2"));
    table->win();
    EXPECT_EQ(text(table->money), QLatin1String("510.1"));
}

TEST_F(TableWindowTest, BustIsLostExactlyOnceWhileTimersTick)
{
    startHand("500", "10", {9, 8, 2, 3, 4}, {10, 6, K, 2, 3});
    tickWhileDialogsOpen();
    table->hit();
    EXPECT_TRUE(table->Timer1->isEnabled());
    EXPECT_TRUE(TableWindow::isShown(table->playercard[3]));
    letTimersRun(40);

    EXPECT_EQ(messages(), QStringList{QStringLiteral("You Bust. Dealer Wins")});
    EXPECT_EQ(promptsAsked(), 1);
    EXPECT_EQ(text(table->money), QLatin1String("490"));
    // The next hand's firstcards cleared the busted hand before its prompt.
    EXPECT_FALSE(TableWindow::isShown(table->playercard[3]));
    EXPECT_EQ(text(table->ptotal), QLatin1String("0"));
}

TEST_F(TableWindowTest, TwentyOneOrASoftAceIsNoBust)
{
    for (const std::array<int, 5> &player :
         {std::array<int, 5>{10, 6, 5, 2, 3}, std::array<int, 5>{10, 6, A, 2, 3}}) {
        startHand("500", "10", {9, 8, 2, 3, 4}, player);
        table->hit();
        letTimersRun(30);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(text(table->ptotal), player[2] == 5 ? QLatin1String("21") : QLatin1String("17"));
    }
}

TEST_F(TableWindowTest, HitShowsTheNextSlotUpToFive)
{
    startHand("500", "10", {9, 8, 2, 3, 4}, {2, 2, 2, 3, 3});
    for (int shown = 3; shown <= 5; ++shown) {
        table->hit();
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(TableWindow::isShown(table->playercard[i]), i <= shown);
    }
    table->hit();
    EXPECT_TRUE(TableWindow::isShown(table->playercard[5]));
    EXPECT_TRUE(table->Timer1->isEnabled());
}

TEST_F(TableWindowTest, HitBeforeTheFirstDealShowsAnEmptyCard)
{
    table->hit();
    letTimersRun(20);
    EXPECT_TRUE(TableWindow::isShown(table->playercard[3]));
    EXPECT_TRUE(text(table->player1[3]).isEmpty());
    EXPECT_EQ(text(table->ptotal), QLatin1String("0"));
    EXPECT_EQ(services.texts(), QStringList());
}

struct HoldCase
{
    const char *name;
    std::array<int, 5> dealer;
    std::array<int, 5> player;
    int hits;
    const char *message;
    const char *money; // after the settlement; the bid of 10 was taken from 500
    const char *dealerTotal;
    int dealerCardsShown;
};

TEST_F(TableWindowTest, HoldSettlesEveryOutcome)
{
    const HoldCase cases[] = {
        {"push", {K, Q, 2, 3, 4}, {10, K, 2, 3, 4}, 0, "PUSH", "500", "20", 2},
        {"loss compared as numbers",
         {10, 7, 2, 3, 4},
         {2, 3, 9, 4, 5},
         0,
         "You Lose",
         "490",
         "17",
         2},
        {"win with three cards", {K, Q, 2, 3, 4}, {5, 6, K, 2, 3}, 1, "You Win", "510", "20", 2},
        {"dealer bust",
         {10, 6, K, 2, 3},
         {10, 8, 2, 3, 4},
         0,
         "Dealer Bust. You Win",
         "510",
         "26",
         3},
        {"five-card loss", {2, 3, 2, 4, 3}, {10, 9, 2, 3, 4}, 0, "You Lose", "490", "14", 5},
        {"soft seventeen stands", {A, 6, K, 2, 3}, {10, 8, 2, 3, 4}, 0, "You Win", "510", "17", 2},
        {"soft sixteen draws on", {A, 5, K, 2, 3}, {10, 9, 2, 3, 4}, 0, "You Win", "510", "18", 4},
        {"fifth card makes seventeen",
         {2, 3, 4, 5, 3},
         {10, 7, 2, 3, 4},
         0,
         "PUSH",
         "500",
         "17",
         5},
    };
    for (const auto &c : cases) {
        ScriptedServices fresh;
        TableWindow form(fresh);
        form.writeText(form.money, QStringLiteral("500"));
        fresh.answerPrompt(QStringLiteral("10"));
        fresh.queueDraws(dealOf(c.dealer, c.player));
        form.firstcards();
        for (int i = 0; i < c.hits; ++i)
            form.hit();
        QString totalAtMessage;
        int shownAtMessage = 0;
        bool holeUp = false;
        fresh.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
            if (dialog.kind != ScriptedServices::Kind::Message)
                return;
            totalAtMessage = form.dtotal->text();
            holeUp = TableWindow::backColour(form.dealercard[1]) == colours::White &&
                     TableWindow::isShown(form.dealer1[1]);
            for (int i = 1; i <= 5; ++i)
                shownAtMessage += TableWindow::isShown(form.dealercard[i]);
        };
        form.hold();
        ASSERT_GE(fresh.log().size(), 3u) << c.name;
        EXPECT_EQ(fresh.log()[1].text.toStdString(), c.message) << c.name;
        EXPECT_EQ(fresh.log()[2].title, BidPrompt) << c.name;
        EXPECT_EQ(form.money->text().toStdString(), c.money) << c.name;
        EXPECT_EQ(totalAtMessage.toStdString(), c.dealerTotal) << c.name;
        EXPECT_EQ(shownAtMessage, c.dealerCardsShown) << c.name;
        EXPECT_TRUE(holeUp) << c.name;
    }
}

TEST_F(TableWindowTest, HoldOnAnEmptyTableLosesAndAsksTheFirstBid)
{
    QString totalAtMessage;
    int shownAtMessage = 0;
    services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
        if (dialog.kind != ScriptedServices::Kind::Message)
            return;
        totalAtMessage = table->dtotal->text();
        for (int i = 1; i <= 5; ++i)
            shownAtMessage += TableWindow::isShown(table->dealercard[i]);
    };
    table->hold();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("You Lose")});
    EXPECT_EQ(totalAtMessage, QLatin1String("0"));
    EXPECT_EQ(shownAtMessage, 5);
    ASSERT_EQ(services.log().size(), 2u);
    EXPECT_EQ(services.log()[1].text,
              QLatin1String("You have 100 dollars left. Minimum Bid $10. Place your Bid"));
}

TEST_F(TableWindowTest, TooLittleMoneyAsksTheQuestionWithoutAPrompt)
{
    startHand("500", "10", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    table->writeText(table->money, QStringLiteral("9.5"));
    services.answerQuestion(false);
    table->firstcards();
    EXPECT_EQ(services.texts(), QStringList{LoseQuestion});
    EXPECT_TRUE(services.ended());
    // The last hand stays on the table.
    EXPECT_EQ(text(table->player1[1]), QLatin1String("10"));
}

TEST_F(TableWindowTest, LoseWithYesAsksForANameUntilOneIsGiven)
{
    table->writeText(table->money, QStringLiteral("5"));
    table->thefile = StoredValue::text(QStringLiteral("/tmp/game.sve"));
    QStringList rewritten;
    table->rewriteBankroll = [&](const QString &path) {
        // The file is put back to 500 before the question is asked.
        EXPECT_EQ(services.texts(), QStringList());
        rewritten << path;
        return QString();
    };
    services.answerQuestion(true);
    services.answerPrompt(QString());
    services.answerPrompt(std::nullopt);
    services.answerPrompt(QStringLiteral("Ann"));
    table->firstcards();

    EXPECT_EQ(rewritten, QStringList{QStringLiteral("/tmp/game.sve")});
    const QStringList expected{
        LoseQuestion, QStringLiteral("Enter Your Name"), QStringLiteral("Enter Your Name"),
        QStringLiteral("Enter Your Name"),
        QStringLiteral("You have 500 dollars left. Minimum Bid $10. Place your Bid")};
    EXPECT_EQ(services.texts(), expected);
    EXPECT_TRUE(services.log()[1].title.isEmpty());
    EXPECT_TRUE(services.log()[1].defaultAnswer.isEmpty());
    EXPECT_EQ(table->playername, StoredValue::text(QStringLiteral("Ann")));
    EXPECT_EQ(text(table->label2), QLatin1String("Ann's Hand"));
    EXPECT_EQ(text(table->money), QLatin1String("500"));
}

TEST_F(TableWindowTest, LoseWithNoEndsTheProgram)
{
    table->writeText(table->money, QStringLiteral("0"));
    services.answerQuestion(false);
    table->firstcards();
    EXPECT_TRUE(services.ended());
    EXPECT_EQ(services.texts(), QStringList{LoseQuestion});
    EXPECT_EQ(text(table->money), QLatin1String("0"));
}

TEST_F(TableWindowTest, LoseSaysWhenTheSavedGameCouldNotBeUpdated)
{
    table->writeText(table->money, QStringLiteral("0"));
    table->thefile = StoredValue::text(QStringLiteral("/nowhere/game.sve"));
    table->rewriteBankroll = [](const QString &) { return QStringLiteral("No such file"); };
    services.answerQuestion(false);
    table->firstcards();
    ASSERT_EQ(services.log().size(), 2u);
    EXPECT_TRUE(services.log()[0].text.contains(QLatin1String("could not be updated")));
    EXPECT_EQ(services.log()[1].text, LoseQuestion);
}

TEST_F(TableWindowTest, LoseWithoutALoadedGameWritesNothing)
{
    table->writeText(table->money, QStringLiteral("0"));
    bool called = false;
    table->rewriteBankroll = [&](const QString &) {
        called = true;
        return QString();
    };
    services.answerQuestion(false);
    table->firstcards();
    EXPECT_FALSE(called);
}

TEST_F(TableWindowTest, NewGameAbandonsTheHandAndStartsWithFiveHundred)
{
    startHand("500", "50", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    EXPECT_EQ(text(table->pot), QLatin1String("100"));
    services.answerPrompt(std::nullopt);
    services.answerPrompt(QStringLiteral("10"));
    table->newGame();
    EXPECT_EQ(services.log()[0].text, QLatin1String("Enter Your Name"));
    EXPECT_EQ(table->playername, StoredValue::text(QStringLiteral("Player")));
    EXPECT_EQ(text(table->label2), QLatin1String("Player's Hand"));
    EXPECT_EQ(text(table->money), QLatin1String("490"));
    EXPECT_EQ(table->bidd, StoredValue::whole(10));
}

TEST_F(TableWindowTest, RestartWelcomesThePlayerBack)
{
    table->playername = StoredValue::text(QStringLiteral("Ann"));
    table->writeText(table->money, QStringLiteral("5"));
    services.answerQuestion(false);
    table->restart();
    EXPECT_EQ(services.texts(), (QStringList{QStringLiteral("Welcome back Ann"), LoseQuestion}));
    EXPECT_EQ(text(table->label2), QLatin1String("Ann's Hand"));
}

TEST_F(TableWindowTest, IdleTableRunsNoTicks)
{
    startHand("500", "10", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    letTimersRun(30);
    const quint64 before = table->Timer2->ticksDelivered();
    letTimersRun(60);
    EXPECT_EQ(table->Timer2->ticksDelivered(), before);
    // A change is seen within the next interval.
    table->hit();
    letTimersRun(20);
    EXPECT_EQ(text(table->ptotal), QLatin1String("18"));
}

} // namespace
} // namespace tv::testing
