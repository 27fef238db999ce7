// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tablefixture.h"

#include "menus/tablemenus.h"
#include "platform/appearance.h"

#include "core/amount.h"

#include <QFrame>
#include <QPushButton>
#include <QRegularExpression>

namespace tv::tests {
namespace {

// The deal helpers take rank numbers, not card values. The totals count a ten, queen or king as 10
// and an ace as 11 or 1: {K, Q} is expected to give 20, {A, 6} gives 17, and {10, 6, A} gives 17
// as well.
constexpr int A = 1, J = 11, Q = 12, K = 13;

// The title of the bid prompt. The name prompt has an empty title, so comparing titles tells the
// two apart in the log.
const QString BidPrompt = QStringLiteral("BID");

// Tests drive the fixture's `table` and read back its labels and the dialogs recorded in
// `services`. A dialog with no scripted answer ends the run of hands there, so many tests finish
// at the next hand's bid prompt and check the table as it stands at that point.
class TableWindowTest : public TableTest
{
protected:
    // Starts a hand with money `startMoney`, the bid answer `bidAnswer` and the given ranks.
    void startHand(double startMoney, const char *bidAnswer, const std::array<int, 5> &dealer,
                   const std::array<int, 5> &player)
    {
        // Money, answer and draws must all be in place before startHand(), because that one call
        // asks for the bid and deals the cards.
        table->setMoney(startMoney);
        services.answerPrompt(QString::fromLatin1(bidAnswer));
        services.queueDraws(dealOf(dealer, player));
        table->startHand();
        // Drops this hand's own bid prompt, so messages() and promptsAsked() count from the deal
        // onwards. A count of 1 after a result is therefore the next hand's prompt.
        services.clearLog();
    }

    QStringList messages() const
    {
        QStringList result;
        // Whatever is not a prompt is kept, in the order it was shown.
        for (const auto &dialog : services.log()) {
            if (dialog.kind != ScriptedServices::Kind::Prompt)
                result << dialog.text;
        }
        return result;
    }

    int promptsAsked() const
    {
        int count = 0;
        // The comparison adds 1 for a prompt and 0 for another dialog.
        for (const auto &dialog : services.log())
            count += dialog.kind == ScriptedServices::Kind::Prompt;
        return count;
    }

    // A hand on a table of its own: money 500, a bid of 10, these ranks, and `hits` Hits.
    static void dealOwnHand(TableWindow &form, ScriptedServices &services,
                            const std::array<int, 5> &dealer, const std::array<int, 5> &player,
                            int hits = 0)
    {
        // Unlike startHand() this leaves the log alone: entry 0 is this hand's bid prompt, so
        // after a settlement entry 1 is the result and entry 2 the next bid prompt.
        form.setMoney(500);
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(dealOf(dealer, player));
        form.startHand();
        // The Hits follow one another with no event loop between them, so neither the refresh nor
        // the bust watch gets a tick before the caller's next step.
        for (int i = 0; i < hits; ++i)
            form.hit();
    }

    // Lets the timers tick while every dialog is open, as a player who takes their time would.
    void tickWhileDialogsOpen()
    {
        // Both table timers have an interval of 5, so a wait of 25 leaves room for several ticks
        // inside one dialog. This takes the single `whileOpen` hook; a test that sets its own
        // handler later replaces it.
        services.whileOpen = [](const ScriptedServices::Dialog &) { letTimersRun(25); };
    }
};

// Checks the table before any hand: what the window holds straight after construction, then what
// the first refresh tick changes. The checks up to the wait must run before the event loop does,
// since that tick fills the empty totals.
TEST_F(TableWindowTest, LoadsWithTheDesignState)
{
    EXPECT_EQ(table->objectName(), QLatin1String("Form1"));
    EXPECT_EQ(table->windowTitle(), QLatin1String("Tallyvine 1.0"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("100"));
    EXPECT_TRUE(text(table->view().potLabel).isEmpty());
    EXPECT_TRUE(text(table->view().playerTotal).isEmpty());
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Player's Hand"));
    EXPECT_FALSE(TableWindow::isShown(table->view().naturalBanner));
    EXPECT_EQ(table->defaultBid(), StoredValue::whole(10));
    EXPECT_TRUE(table->playerName().isNothing());
    EXPECT_TRUE(table->savedGameFile().isNothing());
    // The slot arrays are indexed from 1 to 5. A hand starts with two cards, so slots 1 and 2 are
    // visible and the other three wait for a Hit or for the dealer's draws.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(::testing::Message() << "slot " << i);
        EXPECT_EQ(TableWindow::isShown(table->view().playerSlot[i]), i <= 2);
        EXPECT_EQ(TableWindow::isShown(table->view().dealerSlot[i]), i <= 2);
        EXPECT_TRUE(text(table->view().playerRank[i]).isEmpty());
        EXPECT_EQ(TableWindow::backColour(table->view().playerSlot[i]), colours::White);
    }
    // Dealer slot 1 is the hole card. Face down means three things together: the card-back colour,
    // a hidden rank and a hidden picture. Tests further down read the colour to tell whether the
    // card has been turned.
    EXPECT_EQ(TableWindow::backColour(table->view().dealerSlot[1]), colours::CardBack);
    EXPECT_FALSE(TableWindow::isShown(table->view().dealerRank[1]));
    EXPECT_FALSE(TableWindow::isShown(table->view().dealerPicture[1]));
    EXPECT_TRUE(table->view().refreshTimer->isEnabled());
    // The bust watch is off until a Hit starts it, while the refresh is enabled from the
    // beginning.
    EXPECT_FALSE(table->view().bustWatchTimer->isEnabled());
    EXPECT_EQ(table->view().bustWatchTimer->interval(), 5);
    EXPECT_EQ(table->view().refreshTimer->interval(), 5);
    // Every control is found by its name.
    EXPECT_EQ(table->findChild<QFrame *>(QStringLiteral("dealercard(1)")),
              table->view().dealerSlot[1]);
    EXPECT_EQ(table->findChild<QLabel *>(QStringLiteral("dealer1(3)")),
              table->view().dealerRank[3]);
    EXPECT_EQ(table->findChild<QObject *>(QStringLiteral("Timer1")), table->view().bustWatchTimer);

    // The refresh's first tick writes "0" to both totals.
    letTimersRunUntil([this] { return !text(table->view().dealerTotal).isEmpty(); });
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("0"));
    EXPECT_EQ(text(table->view().dealerTotal), QLatin1String("0"));
}

// A table the desktop does not maximize, as without a window manager, still holds every
// control whole under its menu bar.
TEST_F(TableWindowTest, UnmaximizedTheTableStillHoldsItsButtonsUnderTheMenuBar)
{
    // A menu bar inside the window takes its height from the central widget, which leaves the
    // buttons less room. It is therefore added before the window is shown and measured.
    createMenus(*table, MenuCommands{});
    table->show();
    // Geometry is settled once the window has really been laid out and exposed; measured earlier,
    // the sizes could be those from before the layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    const QWidget *ground = table->centralWidget();
    // The casts give the braced list one element type, so the loop can deduce it.
    for (const QWidget *button : {static_cast<const QWidget *>(table->view().holdButton),
                                  static_cast<const QWidget *>(table->view().hitButton)}) {
        EXPECT_TRUE(ground->rect().contains(button->geometry()))
            << button->objectName().toStdString() << " at " << button->geometry().bottom()
            << " on a ground " << ground->height() << " high";
    }
}

// An amount too wide for its box is shown whole: the box grows to the right within the table
// (never under the caption on its left) and is back to its designed width for a short one.
TEST_F(TableWindowTest, AnAmountTooWideForItsBoxIsShownWhole)
{
    const QLabel *money = table->view().moneyLabel;
    const QLabel *pot = table->view().potLabel;
    // geometry() returns a reference to the widget's current rectangle, so the designed places are
    // copied here, before an amount can widen the boxes.
    const QRect moneyPlace = money->geometry();
    const QRect potPlace = pot->geometry();
    const QWidget *window = table.get();
    // Compares the width the text needs in the label's own font with the room inside the label.
    // The top left corner and the height must stay as designed, which leaves the right edge as the
    // one that may move. QRect::right() is left + width - 1, so in a window 800 wide the last
    // column is 799, hence the `- 1` on the window's width.
    const auto expectWhole = [window](const QLabel *figure, const QRect &designed) {
        SCOPED_TRACE(figure->text().toStdString());
        const int needed = figure->fontMetrics().horizontalAdvance(figure->text());
        EXPECT_GE(figure->contentsRect().width(), needed);
        EXPECT_EQ(figure->geometry().topLeft(), designed.topLeft());
        EXPECT_EQ(figure->height(), designed.height());
        EXPECT_LE(figure->geometry().right(), window->width() - 1);
    };
    // A fraction, a long whole number and a negative amount, so that the decimal point and the
    // sign are measured as well as the digits.
    for (const char *amount : {"12345678.5", "123456789012345", "-12345678901.25"}) {
        // The load goes on to the next hand, but no bid is queued for it. Nothing is taken from
        // the loaded amount, so the label can be compared with the same text.
        table->loadGame(QStringLiteral("/nowhere/ann.sve"), StoredValue::text("Ann"),
                        QLatin1String(amount));
        EXPECT_EQ(text(money), QLatin1String(amount));
        expectWhole(money, moneyPlace);
        // The pot is set directly to twice the amount, as a bid of that size would make it:
        // 12345678.5 becomes 24691357.
        table->setPot(readAmount(QString::fromLatin1(amount)) * 2);
        expectWhole(pot, potPlace);
    }
    // Short amounts after long ones: the boxes have to shrink again, not merely keep from growing.
    table->setMoney(500);
    table->setPot(20);
    EXPECT_EQ(money->geometry(), moneyPlace);
    EXPECT_EQ(pot->geometry(), potPlace);
}

// The prompt is left unanswered, so the checks see the table just as it stands when the player is
// asked: cleared for a new hand, with nothing bid or dealt yet.
TEST_F(TableWindowTest, BidPromptAsksWithTheMoneyAndTheDefaultBid)
{
    table->setMoney(484.5);
    // A default unlike the minimum shows that they are separate: the text still says $10 while the
    // input field offers 30.
    table->setDefaultBid(30);
    table->startHand();
    ASSERT_EQ(services.log().size(), 1u);
    const auto &prompt = services.log().front();
    EXPECT_EQ(prompt.text,
              QLatin1String("You have 484.5 dollars left. Minimum Bid $10. Place your Bid"));
    EXPECT_EQ(prompt.title, BidPrompt);
    EXPECT_EQ(prompt.defaultAnswer, QLatin1String("30"));
    // While it is open: hole card down, totals "0", slots 3 to 5 hidden.
    EXPECT_EQ(TableWindow::backColour(table->view().dealerSlot[1]), colours::CardBack);
    EXPECT_EQ(text(table->view().dealerTotal), QLatin1String("0"));
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("0"));
    // One reseed has been counted although no bid was given, so it does not wait for the answer.
    EXPECT_EQ(services.reseeds(), 1);
}

// One row of answers to the bid prompt and what they lead to. An empty optional is Cancel. The bid
// leaves the money and the pot becomes twice the bid: 500 with a bid of 15.5 gives 484.5 and 31.
struct BidCase
{
    double money;
    std::vector<std::optional<QString>> answers; // the last one is accepted
    // Compared with the number of all dialogs shown, so a message about a refused bid would fail
    // the row too. With 500 in hand, "501" is refused and the Cancel after it bids 10, which makes
    // 2 prompts, 490 and a pot of 20.
    int prompts;
    // The amounts are compared as the texts on the table, so a tail such as 9.990000001 fails even
    // where the number is close enough.
    const char *moneyAfter;
    const char *potAfter;
};

// What an answer becomes is the bid rule's (tests/core/bidrule_tests.cpp, and amount_tests.cpp
// for the texts that are no number); these show the prompt, the money and the pot wired to it.
TEST_F(TableWindowTest, TheBidRuleReachesTheMoneyAndThePot)
{
    const std::optional<QString> cancel;
    const BidCase cases[] = {
        {10, {QStringLiteral("10")}, 1, "0", "20"},
        // Cancel bids the minimum.
        {10, {cancel}, 1, "0", "20"},
        // A bid the money does not cover asks again.
        {10, {QStringLiteral("11"), QStringLiteral("10")}, 2, "0", "20"},
        {500, {QStringLiteral("501"), cancel}, 2, "490", "20"},
        {500, {QStringLiteral("15.5")}, 1, "484.5", "31"},
        // The money left shows no error of binary fractions.
        {500, {QStringLiteral("490.01")}, 1, "9.99", "980.02"},
        {762, {QStringLiteral("761.99")}, 1, "0.01", "1523.98"},
        {500, {QStringLiteral("abc")}, 1, "490", "20"},
    };
    for (const auto &c : cases) {
        // New services and a new table for each row, so unused answers and money cannot pass from
        // one row to the next. The services are declared first because locals are destroyed in
        // reverse order, and the table was built on them.
        ScriptedServices fresh;
        TableWindow form(fresh);
        form.setMoney(c.money);
        for (const auto &answer : c.answers)
            fresh.answerPrompt(answer);
        form.startHand();
        const std::string name =
            std::to_string(c.money) + " / " +
            c.answers.front().value_or(QStringLiteral("<cancel>")).left(20).toStdString();
        EXPECT_EQ(static_cast<int>(fresh.log().size()), c.prompts) << name;
        EXPECT_EQ(form.moneyText().toStdString(), c.moneyAfter) << name;
        EXPECT_EQ(form.view().potLabel->text().toStdString(), c.potAfter) << name;
        // A bid of the last 10 leaves 0, and the hand still goes on: running out of money is
        // looked at when the next hand starts, not when the bid is taken.
        EXPECT_FALSE(fresh.ended()) << name;
    }
}

TEST_F(TableWindowTest, RejectedBidBringsBackTheDefaultNotTheAnswer)
{
    table->setMoney(30);
    // The default lies above the 30 in hand, so accepting it is refused and the prompt has to come
    // a second time.
    table->setDefaultBid(50);
    services.answerPrompt(QStringLiteral("50"));
    services.answerPrompt(QStringLiteral("30"));
    table->startHand();
    ASSERT_EQ(services.log().size(), 2u);
    EXPECT_EQ(services.log()[1].defaultAnswer, QLatin1String("50"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("0"));
    // The bid is kept as the text the player typed, not turned into a number, so it is compared
    // with a text value.
    EXPECT_EQ(table->bid(), StoredValue::text(QStringLiteral("30")));
}

TEST_F(TableWindowTest, DealFillsTheSlotsAndFollowsTheRedealRule)
{
    // A first deal with two equal player keys is drawn again.
    std::vector<double> draws = dealOf({2, 3, 4, 5, 6}, {7, 7, 8, 9, 10});
    for (int i : {1, 5}) { // player slots 1 and 2 get the same rank and suit
        // Each slot uses four draws in a row, of which the player's suit, one of 4, is the second
        // and the rank, one of 13, the fourth. Slot 1 has them at indexes 1 and 3, slot 2 at 5 and
        // 7, so this loop makes both cards the seven of one suit.
        draws[static_cast<size_t>(i)] = drawFor(1, 4);
        draws[static_cast<size_t>(i + 2)] = drawFor(7, 13);
    }
    // The refused deal is queued in front of the good one. If it were kept, the slots would show 2
    // to 6 for the dealer instead of the ranks expected below.
    services.queueDraws(draws);
    services.queueDraws(dealOf({K, 9, 3, 4, 5}, {A, 7, 8, 9, 10}));
    table->setMoney(500);
    services.answerPrompt(QStringLiteral("10"));
    table->startHand();

    const char *dealerRanks[] = {"K", "9", "3", "4", "5"};
    const char *playerRanks[] = {"A", "7", "8", "9", "10"};
    // The deal fills all five slots of both hands at once and shows two. A Hit or a dealer's draw
    // later uncovers a card that is already there, which is why hidden slots are checked for ranks
    // too.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(::testing::Message() << "slot " << i);
        EXPECT_EQ(text(table->view().dealerRank[i]), QLatin1String(dealerRanks[i - 1]));
        EXPECT_EQ(text(table->view().dealerRankBelow[i]), QLatin1String(dealerRanks[i - 1]));
        EXPECT_EQ(text(table->view().playerRank[i]), QLatin1String(playerRanks[i - 1]));
        EXPECT_EQ(text(table->view().playerRankBelow[i]), QLatin1String(playerRanks[i - 1]));
        EXPECT_FALSE(table->view().playerPicture[i]->pixmap().isNull());
        EXPECT_EQ(TableWindow::isShown(table->view().playerSlot[i]), i <= 2);
    }
    EXPECT_FALSE(table->windowIcon().isNull());
    // Refresh: the hole card is down, so the dealer shows slot 2 alone.
    letTimersRunUntil([this] { return text(table->view().dealerTotal) != QLatin1String("0"); });
    // The ace counts 11 beside the seven, which gives 18.
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("18"));
    EXPECT_EQ(text(table->view().dealerTotal), QLatin1String("9"));
}

TEST_F(TableWindowTest, NaturalIsPaidExactlyOnceWhileTimersTick)
{
    startHand(500, "10", {A, Q, 2, 3, 4}, {A, K, 5, 6, 7});
    tickWhileDialogsOpen();
    bool bannerShownWithMessage = false;
    // The refresh has found the natural and opened the message, and the same cards are still on
    // the table while the timers go on ticking. A tick that settled them again would add a second
    // message to the log. The banner is read here because the next hand hides it.
    services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
        if (dialog.text == QLatin1String("Tallyvine You Win"))
            bannerShownWithMessage = TableWindow::isShown(table->view().naturalBanner);
        letTimersRun(25);
    };
    // Nobody clicks: it is the refresh tick that notices the natural and pays it.
    letTimersRun(30);

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Tallyvine You Win")});
    EXPECT_TRUE(bannerShownWithMessage);
    EXPECT_EQ(promptsAsked(), 1); // the next hand's bid prompt, left unanswered
    // 500 less the bid of 10 is 490, and the pot of 20 makes 510. The next bid has not been
    // answered, so nothing more has been taken.
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("510"));
    EXPECT_FALSE(TableWindow::isShown(table->view().naturalBanner));
    // The dealer's natural did not matter, and its hole card stayed down.
    EXPECT_EQ(TableWindow::backColour(table->view().dealerSlot[1]), colours::CardBack);
}

// The king comes before the ace here, so a natural counts in either order. refresh() is called
// directly in place of a timer tick, which makes the payment happen at a known moment: 484.5 plus
// the pot of 31 is 515.5.
TEST_F(TableWindowTest, FifteenAndAHalfBidThenANaturalWins)
{
    startHand(500, "15.5", {2, 3, 4, 5, 6}, {K, A, 5, 6, 7});
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("484.5"));
    EXPECT_EQ(text(table->view().potLabel), QLatin1String("31"));
    table->refresh();
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("515.5"));
}

// Neither 489.9 nor 20.2 has an exact binary form, so their plain sum can be printed with a string
// of stray digits. win() needs no hand for this: money and pot are enough.
TEST_F(TableWindowTest, WinAddsThePotWithoutFloatingPointTails)
{
    table->setMoney(489.9);
    table->setPot(20.2);
    table->win();
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("510.1"));
}

TEST_F(TableWindowTest, BustIsLostExactlyOnceWhileTimersTick)
{
    startHand(500, "10", {9, 8, 2, 3, 4}, {10, 6, K, 2, 3});
    tickWhileDialogsOpen();
    // The third card makes 10 + 6 + 10 = 26. The Hit itself shows the card and starts the bust
    // watch; the loss comes from a later tick, so slot 3 can still be checked as shown right after
    // the click.
    table->hit();
    EXPECT_TRUE(table->view().bustWatchTimer->isEnabled());
    EXPECT_TRUE(TableWindow::isShown(table->view().playerSlot[3]));
    letTimersRun(40);

    EXPECT_EQ(messages(), QStringList{QStringLiteral("You Bust. Dealer Wins")});
    EXPECT_EQ(promptsAsked(), 1);
    // The bid left the money when the hand began, so a loss takes nothing further. A bust settled
    // twice would show in the messages above, not here.
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("490"));
    // The next hand's firstcards cleared the busted hand before its prompt.
    EXPECT_FALSE(TableWindow::isShown(table->view().playerSlot[3]));
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("0"));
}

TEST_F(TableWindowTest, TwentyOneOrASoftAceIsNoBust)
{
    // Both hands sit next to the limit: 10 + 6 + 5 is exactly 21, and 10 + 6 + ace would be 27
    // with the ace at 11, so it drops to 1 and the total is 17.
    for (const std::array<int, 5> &player :
         {std::array<int, 5>{10, 6, 5, 2, 3}, std::array<int, 5>{10, 6, A, 2, 3}}) {
        SCOPED_TRACE(player[2] == 5 ? "ten, six, five" : "ten, six, ace");
        startHand(500, "10", {9, 8, 2, 3, 4}, player);
        table->hit();
        // Long enough for several ticks of the bust watch, so that the empty message list means it
        // looked and found no bust.
        letTimersRun(30);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(text(table->view().playerTotal),
                  player[2] == 5 ? QLatin1String("21") : QLatin1String("17"));
    }
}

TEST_F(TableWindowTest, HitShowsTheNextSlotUpToFive)
{
    // All five cards add up to 12, so no Hit can end the hand and the slots are the one thing that
    // changes.
    startHand(500, "10", {9, 8, 2, 3, 4}, {2, 2, 2, 3, 3});
    for (int shown = 3; shown <= 5; ++shown) {
        SCOPED_TRACE(::testing::Message() << "hit to slot " << shown);
        table->hit();
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(TableWindow::isShown(table->view().playerSlot[i]), i <= shown);
    }
    // With slot 5 already shown there is no further card to uncover. The extra click leaves the
    // cards as they are and the bust watch running.
    table->hit();
    EXPECT_TRUE(TableWindow::isShown(table->view().playerSlot[5]));
    EXPECT_TRUE(table->view().bustWatchTimer->isEnabled());
}

// Before a deal the slots hold empty ranks. A Hit still uncovers slot 3, the empty card counts
// nothing in the total, and no dialog is opened.
TEST_F(TableWindowTest, HitBeforeTheFirstDealShowsAnEmptyCard)
{
    table->hit();
    letTimersRunUntil([this] { return !text(table->view().playerTotal).isEmpty(); });
    EXPECT_TRUE(TableWindow::isShown(table->view().playerSlot[3]));
    EXPECT_TRUE(text(table->view().playerRank[3]).isEmpty());
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("0"));
    EXPECT_EQ(services.texts(), QStringList());
}

// A deal, the Hits taken before Hold, and the settlement expected. The dealer's total and number
// of cards are those at the moment of the result message, since the next hand resets both.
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
    // The dealer draws below 17 and stops at 17 or at the fifth card. {A, 6} stands on a soft 17;
    // {A, 5} is 16, the king turns it into a hard 16 and the 2 makes 18 with four cards. {2, 3, 2,
    // 4, 3} ends at 14 because no sixth slot exists. In the second row 17 beats 5, though as texts
    // "17" sorts before "5". Money ends at 490 for a loss, 500 for a push and 510 for a win.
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
        dealOwnHand(form, fresh, c.dealer, c.player, c.hits);
        QString totalAtMessage;
        int shownAtMessage = 0;
        bool holeUp = false;
        // Set after the deal, so this hand's own bid prompt does not pass through it. By the time
        // hold() returns, the next hand has turned the hole card down and hidden the extra slots;
        // the values have to be taken while the message is open.
        fresh.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
            // Leaves out the next bid prompt, which would otherwise overwrite what was read at the
            // result.
            if (dialog.kind != ScriptedServices::Kind::Message)
                return;
            totalAtMessage = form.view().dealerTotal->text();
            holeUp = TableWindow::backColour(form.view().dealerSlot[1]) == colours::White &&
                     TableWindow::isShown(form.view().dealerRank[1]);
            for (int i = 1; i <= 5; ++i)
                shownAtMessage += TableWindow::isShown(form.view().dealerSlot[i]);
        };
        form.hold();
        // Must stop the test when it fails, because entries 1 and 2 are read next.
        ASSERT_GE(fresh.log().size(), 3u) << c.name;
        EXPECT_EQ(fresh.log()[1].text.toStdString(), c.message) << c.name;
        EXPECT_EQ(fresh.log()[2].title, BidPrompt) << c.name;
        EXPECT_EQ(form.moneyText().toStdString(), c.money) << c.name;
        EXPECT_EQ(totalAtMessage.toStdString(), c.dealerTotal) << c.name;
        EXPECT_EQ(shownAtMessage, c.dealerCardsShown) << c.name;
        EXPECT_TRUE(holeUp) << c.name;
    }
}

// Clicks a busy program hands over together reach Hold before the refresh or the bust watch has
// ticked on the cards they changed. No event loop runs here, so no timer ticks at all.
TEST_F(TableWindowTest, HoldSettlesFromTheCardsBeforeAnyTimerTicks)
{
    struct Case
    {
        const char *name;
        std::array<int, 5> dealer, player;
        int hits;
        const char *message;
        const char *money;
        // The hole card is turned up when the dealer's hand is played out. A bust or a natural
        // ends the hand before that, so the card stays down.
        bool holeCardUp;
    };
    // Each row could go wrong if Hold trusted labels that no tick has updated. The king brings 10
    // + 6 to 26, a bust Hold must find by itself. In the fourth row a five added to {K, A} would
    // make 16, yet the hand is still paid as a natural. In the last, 5 + 6 + 10 is 21, which is no
    // bust, and the dealer's 19 is played and beaten.
    const Case cases[] = {
        {"a busting Hit",
         {10, 9, 2, 3, 4},
         {10, 6, K, 2, 3},
         1,
         "You Bust. Dealer Wins",
         "490",
         false},
        {"two Hits, the second past the bust",
         {10, 9, 2, 3, 4},
         {10, 6, K, 2, 3},
         2,
         "You Bust. Dealer Wins",
         "490",
         false},
        {"a natural", {10, 9, 2, 3, 4}, {A, K, 5, 6, 7}, 0, "Tallyvine You Win", "510", false},
        {"a Hit on a natural",
         {10, 9, 2, 3, 4},
         {K, A, 5, 6, 7},
         1,
         "Tallyvine You Win",
         "510",
         false},
        {"a Hit to 21", {10, 9, 2, 3, 4}, {5, 6, K, 2, 3}, 1, "You Win", "510", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServices fresh;
        TableWindow form(fresh);
        dealOwnHand(form, fresh, c.dealer, c.player, c.hits);
        int playerCardsAtMessage = 0;
        bool holeUpAtMessage = false;
        bool bannerAtMessage = false;
        fresh.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
            if (dialog.kind != ScriptedServices::Kind::Message)
                return;
            for (int i = 1; i <= 5; ++i)
                playerCardsAtMessage += TableWindow::isShown(form.view().playerSlot[i]);
            holeUpAtMessage = TableWindow::backColour(form.view().dealerSlot[1]) == colours::White;
            bannerAtMessage = TableWindow::isShown(form.view().naturalBanner);
        };
        form.hold();
        ASSERT_GE(fresh.log().size(), 3u);
        EXPECT_EQ(fresh.log()[1].text.toStdString(), c.message);
        EXPECT_EQ(fresh.log()[2].title, BidPrompt);
        // An exact count: with the bust or natural found by Hold, a second settlement of the same
        // cards would add another message or prompt.
        EXPECT_EQ(fresh.log().size(), 3u) << "one result, then the next bid";
        EXPECT_EQ(form.moneyText().toStdString(), c.money);
        EXPECT_EQ(holeUpAtMessage, c.holeCardUp);
        const bool natural = QLatin1String(c.message) == QLatin1String("Tallyvine You Win");
        EXPECT_EQ(bannerAtMessage, natural);
        // A Hit changes nothing on a hand its cards have ended: the message shows the cards
        // that ended it.
        EXPECT_EQ(playerCardsAtMessage, natural ? 2 : 2 + std::min(c.hits, 1));
    }
}

// A click the window system hands over after a message or prompt has closed, while the step that
// opened it has not gone on, does nothing to the table: each moment is played once as a player
// who waits plays it and once with a Hold or a Hit Me handled as the dialog closes, and the two
// must end alike, dialogs and table.
TEST_F(TableWindowTest, AClickInsideADialogsStepDoesNothingToTheTable)
{
    // A way to reach one dialog in the middle of a longer step. `play` scripts the answers and
    // draws and then makes the call that opens it; the same `play` serves the run with a click and
    // the run without.
    struct Moment
    {
        const char *name;
        const char *dialog; // the text of the dialog whose closing the click comes with
        std::function<void(TableWindow &, ScriptedServices &)> play;
    };
    // A hand the player holds and wins: Hold on its cards again would pay it twice.
    const auto dealAWinner = [](TableWindow &form, ScriptedServices &services) {
        // 19 against 18: the player wins without a Hit, and 500 becomes 490 and then 510.
        dealOwnHand(form, services, {10, 8, 2, 3, 4}, {10, 9, 2, 3, 4});
    };
    // Answers the next bid, so the run goes on into a second hand instead of stopping at its
    // prompt. The cards make 11 against 16, neither a natural nor a bust, so a stray Hit would
    // show a third card and a stray Hold would bring a result; both would be seen in the
    // comparison.
    const auto nextHand = [](ScriptedServices &services) {
        services.answerPrompt(QStringLiteral("20"));
        services.queueDraws(dealOf({9, 7, 2, 3, 4}, {5, 6, 2, 3, 4}));
    };
    // The amount in the first text picks out the right prompt: the first hand is asked with 500
    // dollars, the second, after the win, with 510.
    const Moment moments[] = {
        {"the bid prompt closing", "You have 510 dollars left. Minimum Bid $10. Place your Bid",
         [&](TableWindow &form, ScriptedServices &services) {
             dealAWinner(form, services);
             nextHand(services);
             form.hold();
         }},
        {"a result closing", "You Win",
         [&](TableWindow &form, ScriptedServices &services) {
             dealAWinner(form, services);
             nextHand(services);
             form.hold();
         }},
        {"the name prompt closing", "Enter Your Name",
         [&](TableWindow &form, ScriptedServices &services) {
             dealAWinner(form, services);
             // Answers are used in the order they are queued, and a new game asks for the name
             // before the bid, so the name goes in front of nextHand().
             services.answerPrompt(QStringLiteral("Ann"));
             nextHand(services);
             form.newGame();
         }},
        {"a Welcome back closing", "Welcome back Ann",
         [&](TableWindow &form, ScriptedServices &services) {
             dealAWinner(form, services);
             nextHand(services);
             form.loadGame(QStringLiteral("ann.sve"), StoredValue::text(QStringLiteral("Ann")),
                           QStringLiteral("300"));
         }},
    };
    // Everything the player can see of the table, and the dialogs shown.
    const auto play = [](const Moment &moment, void (TableWindow::*click)()) {
        ScriptedServices services;
        TableWindow form(services);
        bool clicked = false;
        // Runs as a dialog closes, while the table call that opened it is still on the stack. A
        // null `click` gives the undisturbed run.
        services.asItCloses = [&](const ScriptedServices::Dialog &dialog) {
            if (click && !clicked && dialog.text == QLatin1String(moment.dialog)) {
                // Set before the click is made, because a click that did open a dialog would come
                // back into this handler as that dialog closes.
                clicked = true;
                (form.*click)();
            }
        };
        moment.play(form, services);
        // The result is a list of texts, so a run that differs shows in the failure output which
        // dialog, label or card is not the same.
        QStringList seen = services.texts();
        const TableView &view = form.view();
        for (const QLabel *label : {view.moneyLabel, view.potLabel, view.playerTotal,
                                    view.dealerTotal, view.playerHandCaption})
            seen << label->objectName() + u'=' + label->text();
        for (int i = 1; i <= 5; ++i) {
            // The ranks of hidden slots are recorded as well, so a changed deal is noticed even
            // where the card is not yet on show.
            seen << QStringLiteral("%1 %2 %3 %4")
                        .arg(view.playerRank[i]->text(), view.dealerRank[i]->text())
                        .arg(TableWindow::isShown(view.playerSlot[i]))
                        .arg(TableWindow::isShown(view.dealerSlot[i]));
        }
        seen << QStringLiteral("hole %1, banner %2, bust watch %3")
                    .arg(TableWindow::backColour(view.dealerSlot[1]).name())
                    .arg(TableWindow::isShown(view.naturalBanner))
                    .arg(view.bustWatchTimer->isEnabled());
        return seen;
    };
    for (const Moment &moment : moments) {
        SCOPED_TRACE(moment.name);
        const QStringList waited = play(moment, nullptr);
        // Without this check a misspelled or missing dialog text would mean that no click is ever
        // made, and the comparisons below would pass without testing anything.
        ASSERT_TRUE(waited.contains(QLatin1String(moment.dialog)))
            << waited.join(u'\n').toStdString();
        for (const auto &[clickName, click] :
             {std::pair{"Hold", &TableWindow::hold}, std::pair{"Hit Me", &TableWindow::hit}}) {
            SCOPED_TRACE(clickName);
            // Equal lists mean the click added no dialog, moved no money and uncovered no card.
            EXPECT_EQ(play(moment, click), waited);
        }
    }
}

// Hold before any deal. The empty cards leave the dealer at 0, below 17, so the draws go on until
// all five slots are shown. The hand counts as lost, not as a push, and no bid had been made, so
// the next prompt still offers the 100 dollars the table starts with.
TEST_F(TableWindowTest, HoldOnAnEmptyTableLosesAndAsksTheFirstBid)
{
    QString totalAtMessage;
    int shownAtMessage = 0;
    services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
        if (dialog.kind != ScriptedServices::Kind::Message)
            return;
        totalAtMessage = table->view().dealerTotal->text();
        for (int i = 1; i <= 5; ++i)
            shownAtMessage += TableWindow::isShown(table->view().dealerSlot[i]);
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
    startHand(500, "10", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    // Half a dollar below the minimum bid of 10, so no bid is possible and the question replaces
    // the bid prompt.
    table->setMoney(9.5);
    services.answerQuestion(false);
    table->startHand();
    EXPECT_EQ(services.texts(), QStringList{LoseQuestion});
    EXPECT_TRUE(services.ended());
    // The last hand stays on the table.
    EXPECT_EQ(text(table->view().playerRank[1]), QLatin1String("10"));
}

TEST_F(TableWindowTest, LoseWithYesAsksForANameUntilOneIsGiven)
{
    const QString welcome = QStringLiteral("Welcome back ");
    QStringList rewritten;
    // The second argument is the function the table calls with the path of the loaded game once
    // its money has run out. The path is recorded to show that it is called once and with the file
    // that was loaded.
    table = std::make_unique<TableWindow>(services, [&](const QString &path) {
        // The file is put back to 500 before the question is asked.
        EXPECT_EQ(services.texts(), QStringList{welcome});
        rewritten << path;
        // A default result stands for success: no message about the file appears among the dialogs
        // below.
        return SavedGameResult();
    });
    services.answerQuestion(true);
    // An empty answer and a Cancel are both refused here, which accounts for the three name
    // prompts. At a new game a Cancel is accepted and names the player "Player".
    services.answerPrompt(QString());
    services.answerPrompt(std::nullopt);
    services.answerPrompt(QStringLiteral("Ann"));
    // The file holds no name, so the welcome ends after its blank, and 5 dollars are below the
    // minimum bid, so the loss follows at once.
    table->loadGame(QStringLiteral("/tmp/game.sve"), StoredValue(), QStringLiteral("5"));

    EXPECT_EQ(rewritten, QStringList{QStringLiteral("/tmp/game.sve")});
    const QStringList expected{
        welcome,
        LoseQuestion,
        QStringLiteral("Enter Your Name"),
        QStringLiteral("Enter Your Name"),
        QStringLiteral("Enter Your Name"),
        QStringLiteral("You have 500 dollars left. Minimum Bid $10. Place your Bid")};
    EXPECT_EQ(services.texts(), expected);
    EXPECT_TRUE(services.log()[2].title.isEmpty());
    EXPECT_TRUE(services.log()[2].defaultAnswer.isEmpty());
    EXPECT_EQ(table->playerName(), StoredValue::text(QStringLiteral("Ann")));
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Ann's Hand"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("500"));
}

// The No ends the program before a name is asked or money is given: the label keeps its 0.
TEST_F(TableWindowTest, LoseWithNoEndsTheProgram)
{
    table->setMoney(0);
    services.answerQuestion(false);
    table->startHand();
    EXPECT_TRUE(services.ended());
    EXPECT_EQ(services.texts(), QStringList{LoseQuestion});
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("0"));
}

TEST_F(TableWindowTest, LoseSaysWhenTheSavedGameCouldNotBeUpdated)
{
    // The update fails with a reason. The player is told, and the question still follows, so a
    // file that cannot be written does not hold up the end of the game.
    table = std::make_unique<TableWindow>(services, [](const QString &) -> SavedGameResult {
        return SavedGameError{SavedGameError::Reason::Missing, QStringLiteral("No such file")};
    });
    services.answerQuestion(false);
    table->loadGame(QStringLiteral("/nowhere/game.sve"), StoredValue(), QStringLiteral("0"));
    // The welcome, the message about the file and the question, in that order.
    ASSERT_EQ(services.log().size(), 3u);
    EXPECT_TRUE(services.log()[1].text.contains(QLatin1String("could not be updated")));
    EXPECT_EQ(services.log()[2].text, LoseQuestion);
}

// Money can also run out in a game that came from no file. There is no path to pass on then, and
// the update function must not be called.
TEST_F(TableWindowTest, LoseWithoutALoadedGameWritesNothing)
{
    bool called = false;
    table = std::make_unique<TableWindow>(services, [&](const QString &) {
        called = true;
        return SavedGameResult();
    });
    table->setMoney(0);
    services.answerQuestion(false);
    table->startHand();
    EXPECT_FALSE(called);
}

TEST_F(TableWindowTest, NewGameAbandonsTheHandAndStartsWithFiveHundred)
{
    // The bid of 50 leaves 450 and a pot of 100. Neither may reach the new game, which begins
    // again at 500.
    startHand(500, "50", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    EXPECT_EQ(text(table->view().potLabel), QLatin1String("100"));
    // The first answer goes to the name prompt, where a Cancel gives the name "Player"; the second
    // is the bid that takes 500 to 490.
    services.answerPrompt(std::nullopt);
    services.answerPrompt(QStringLiteral("10"));
    table->newGame();
    EXPECT_EQ(services.log()[0].text, QLatin1String("Enter Your Name"));
    EXPECT_EQ(table->playerName(), StoredValue::text(QStringLiteral("Player")));
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Player's Hand"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("490"));
    // The 50 bid in the abandoned hand has not become the default for later prompts.
    EXPECT_EQ(table->defaultBid(), StoredValue::whole(10));
}

// A saved game keeps names in the Windows code page: a name with letters it lacks is refused with
// a message naming them, and the prompt comes back offering the nearest name it can keep, both
// at a new game and after running out of money, where a name must be given.
TEST_F(TableWindowTest, ANameTheSavedGameCannotKeepIsOfferedInLettersItCan)
{
    // One name as typed, and what the table makes of it. `offered` is compared with the default
    // answer of the prompt that comes back, `taken` is what the player then enters.
    struct Case
    {
        const char *typed;
        const char *says; // the letters as the message lists them, and what it asks
        const char *offered;
        const char *taken; // the next answer
    };
    // The message lists each missing letter once, in order of appearance, and stops after six:
    // "Иван Петров" has nine different ones, hence "and 3 more". The ó and the í are in the code
    // page and are not listed, yet the offered name drops their accents as well. For a name with
    // no near Latin form the offer is empty and the message asks for Latin letters.
    const Case cases[] = {
        {"Łukasz Żółć", "the letters Ł, Ż, ł, and ć: ", "Lukasz Zolc", "Lukasz Zolc"},
        {"Jiří", "the letter ř: ", "Jiri", "Jiri"},
        {"Иван Петров", "the letters И, в, а, н, П, е, and 3 more: ", "Ivan Petrov", "Ivan Petrov"},
        {"山田太郎",
         "the letters 山, 田, 太, and 郎: it writes names in the Western European "
         "letters of Windows. Please enter the name in Latin letters.",
         "", "Taro Yamada"},
    };
    for (const Case &c : cases) {
        for (const bool afterLosing : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (afterLosing ? " after losing" : " at a new game"));
            // One table serves all the passes, so the log is emptied first and the entries below
            // are counted from this pass.
            services.clearLog();
            services.answerPrompt(QString::fromUtf8(c.typed));
            services.answerPrompt(QString::fromUtf8(c.taken));
            services.answerPrompt(QStringLiteral("10"));
            services.answerQuestion(true);
            if (afterLosing) {
                // Below the minimum bid, so the next hand leads to the question and, after a Yes,
                // to the name prompt.
                table->setMoney(5);
                table->startHand();
            } else {
                table->newGame();
            }
            const auto &log = services.log();
            // After a loss the question is entry 0 and the name prompt moves to entry 1; at a new
            // game the name prompt comes first.
            const int first = afterLosing ? 1 : 0;
            ASSERT_GE(log.size(), first + 3);
            EXPECT_EQ(log[first].text, QLatin1String("Enter Your Name"));
            EXPECT_TRUE(log[first].defaultAnswer.isEmpty());
            EXPECT_EQ(log[first + 1].kind, ScriptedServices::Kind::Message);
            EXPECT_TRUE(log[first + 1].text.contains(QString::fromUtf8(c.says)))
                << log[first + 1].text.toStdString();
            EXPECT_EQ(log[first + 2].text, QLatin1String("Enter Your Name"));
            EXPECT_EQ(log[first + 2].defaultAnswer, QString::fromUtf8(c.offered));
            EXPECT_EQ(table->playerName(), StoredValue::text(QString::fromUtf8(c.taken)));
            EXPECT_EQ(text(table->view().playerHandCaption),
                      QString::fromUtf8(c.taken) + QStringLiteral("'s Hand"));
        }
    }
}

// A load without a path. The welcome is shown before the money is looked at, so it precedes the
// question even though 5 dollars are too few for a bid.
TEST_F(TableWindowTest, ALoadedGameWelcomesThePlayerBack)
{
    services.answerQuestion(false);
    table->loadGame(QString(), StoredValue::text(QStringLiteral("Ann")), QStringLiteral("5"));
    EXPECT_EQ(services.texts(), (QStringList{QStringLiteral("Welcome back Ann"), LoseQuestion}));
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Ann's Hand"));
}

TEST_F(TableWindowTest, IdleTableRunsNoTicks)
{
    startHand(500, "10", {9, 8, 2, 3, 4}, {10, 6, 2, 3, 4});
    // Once the deal has been taken in nothing is due, and a while later still nothing ran.
    ASSERT_TRUE(letTableSettle(*table));
    // The ticks are counted, since unchanged labels alone would not show whether the refresh had
    // been running.
    const quint64 before = table->view().refreshTimer->ticksDelivered();
    // Twelve intervals of 5, in which a timer that kept running would have raised the count.
    letTimersRun(60);
    EXPECT_EQ(table->view().refreshTimer->ticksDelivered(), before);
    // A change is seen within the next interval.
    table->hit();
    // 10 + 6 is 16 until the refresh has seen the Hit, and the two makes it 18. The wait would run
    // out if the table did not wake its refresh on a change.
    letTimersRunUntil([this] { return text(table->view().playerTotal) != QLatin1String("16"); });
    EXPECT_EQ(text(table->view().playerTotal), QLatin1String("18"));
}

// What a screen reader is told beside what the dialogs show: each result says both hands as they
// end, the next bid prompt the money and pot after the payment, and the next hand starts on Hold
// whichever button ended the last.
TEST_F(TableWindowTest, EachResultAndBidTellsTheReaderTheTable)
{
    // One way for a hand to end, and the words expected for a screen reader. `hold` is false where
    // a timer tick ends the hand, as with a bust or a natural.
    struct Case
    {
        const char *name;
        std::array<int, 5> dealer;
        std::array<int, 5> player;
        int hits;
        bool hold;
        const char *message;
        // A regular expression, because the rows fix the ranks and leave the suits open as \w+.
        const char *spoken;
        const char *nextBid;
    };
    // What is said of the dealer follows the hole card: face down, the visible eight alone is
    // named and no total is given; turned up, both cards and the 20 are. The pot of 20 is still
    // told at the next bid, after the payment, since the payment changes the money and leaves the
    // pot as it was.
    const Case cases[] = {
        {"bust",
         {9, 8, 2, 3, 4},
         {10, 6, K, 2, 3},
         1,
         false,
         "You Bust. Dealer Wins",
         R"(^Your cards: ten of \w+, six of \w+, king of \w+; total 26\. Dealer shows eight of \w+\.$)",
         "Money left: 490 dollars. Pot: 20 dollars."},
        {"win after a hit",
         {K, Q, 2, 3, 4},
         {5, 6, K, 2, 3},
         1,
         true,
         "You Win",
         R"(^Your cards: five of \w+, six of \w+, king of \w+; total 21\. )"
         R"(Dealer's cards: king of \w+, queen of \w+; total 20\.$)",
         "Money left: 510 dollars. Pot: 20 dollars."},
        {"natural",
         {9, 8, 2, 3, 4},
         {A, K, 2, 3, 4},
         0,
         false,
         "Tallyvine You Win",
         R"(^Your cards: ace of \w+, king of \w+; total 21\. Dealer shows eight of \w+\.$)",
         "Money left: 510 dollars. Pot: 20 dollars."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last case ended at its unanswered bid prompt.
        services.resume();
        startHand(500, "10", c.dealer, c.player);
        EXPECT_EQ(table->focusWidget(), table->view().holdButton);
        // Puts the focus on a button by name, so the check at the end of the loop shows where the
        // next hand moves it.
        table->findChild<QPushButton *>(QStringLiteral("Command2"))->setFocus();
        for (int i = 0; i < c.hits; ++i)
            table->hit();
        if (c.hold)
            table->hold();
        // A bust or a natural needs the timers to run before its result appears. After a Hold the
        // log is already filled and the wait ends at once.
        letTimersRunUntil([this] { return !services.log().empty(); });
        ASSERT_GE(services.log().size(), 2u) << "the result, then the next bid";
        // startHand() emptied the log after the deal, so the result is entry 0 and the next bid
        // prompt entry 1.
        const auto &result = services.log()[0];
        EXPECT_EQ(result.text, QLatin1String(c.message));
        EXPECT_TRUE(QRegularExpression(QLatin1String(c.spoken)).match(result.spoken).hasMatch())
            << result.spoken.toStdString();
        EXPECT_EQ(services.log()[1].spoken, QLatin1String(c.nextBid));
        EXPECT_EQ(table->focusWidget(), table->view().holdButton) << "the next hand starts on Hold";
    }
}

} // namespace
} // namespace tv::tests
