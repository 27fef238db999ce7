// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks that pile up while the program is busy for a moment reach it together: the window
// system hands them over one after another with no timer tick between them. Here they are queued
// in Qt's window-system queue with asynchronous delivery, as a busy program finds them, on the
// real table with its real messages and prompts: Hit Me with Hold on many hands, Hold behind the
// bid prompt's OK and behind a result's, Hit Me behind the bid prompt's OK. Every result must be
// the one the hand's cards give by the test's own count, every bid taken once, no hand settled
// twice and no dialog opened inside another.

#include "core/amount.h"
#include "platform/qtservices.h"
#include "support/handjudge.h"
#include "support/ledger.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <random>

namespace tv::tests {
namespace {

// The desktop's own messages and prompts, with a ledger kept from the cards.
class JudgedServices : public QtServices
{
public:
    TableWindow *table = nullptr;
    int dialogsOpened = 0;
    bool lastWasBid = false;
    int bidsTaken = 0;
    int results = 0;
    int busts = 0;
    int naturals = 0;
    int nested = 0;
    QStringList faults;

protected:
    MessageAnswer showMessage(const Message &message) override
    {
        const QString &text = message.text;
        enter();
        lastWasBid = false;
        if (isResultMessage(text)) {
            ++results;
            ++m_resultsThisHand;
            const JudgedHand judged = judgeFromCards(table->view());
            if (judged.message != text)
                fault(QStringLiteral("\"%1\" told for a hand that is \"%2\"")
                          .arg(text, judged.message));
            busts += judged.message == QLatin1String("You Bust. Dealer Wins");
            naturals += judged.message == QLatin1String("Tallyvine You Win");
            m_ledger.pay(judged.pays);
        }
        const MessageAnswer answer = QtServices::showMessage(message);
        leave();
        return answer;
    }

    QString showPrompt(const Prompt &prompt) override
    {
        enter();
        const bool bid = prompt.title == QLatin1String("BID");
        if (bid) {
            if (bidsTaken > 0 && m_resultsThisHand != 1)
                fault(
                    QStringLiteral("hand %1 ended %2 times").arg(bidsTaken).arg(m_resultsThisHand));
            m_resultsThisHand = 0;
            if (!m_ledger.agreesWith(table->money()))
                fault(QStringLiteral("money %1 where the ledger has %2")
                          .arg(table->moneyText(), m_ledger.text()));
            m_ledger.startAt(table->money());
        }
        const QString answer = QtServices::showPrompt(prompt);
        if (bid && !isEnding()) {
            // Every answer of this test is the offered bid, which the money always covers.
            m_ledger.takeBid(readAmount(answer));
            ++bidsTaken;
        }
        lastWasBid = bid;
        leave();
        return answer;
    }

public:
    void startLedger() { m_ledger.startAt(table->money()); }

private:
    void enter()
    {
        ++dialogsOpened;
        if (m_depth++ > 0)
            ++nested;
    }
    void leave() { --m_depth; }
    void fault(const QString &what)
    {
        if (faults.size() < 10)
            faults << QStringLiteral("hand %1: %2").arg(bidsTaken).arg(what);
    }

    int m_depth = 0;
    int m_resultsThisHand = 0;
    Ledger m_ledger;
};

// Queues clicks in the window system's queue, to be handed over together by the next pass of
// the event loop.
class ClickQueue
{
public:
    int queued = 0;

    void click(QWidget *button)
    {
        QWidget *window = button->window();
        const QPoint centre = button->rect().center();
        const QPointF local = button->mapTo(window, centre);
        const QPointF global = button->mapToGlobal(centre);
        // 80 ms apart, as a player clicks while the program is busy.
        m_time += 80;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), m_time, local, global, Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), m_time + 1, local, global, Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease);
        ++queued;
    }

private:
    ulong m_time = 1000;
};

QPushButton *okButtonOf(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        return qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        return buttons->button(QDialogButtonBox::Ok);
    return nullptr;
}

TEST(FastClicks, ClicksHandedOverTogetherSettleEachHandOnceFromItsCards)
{
    constexpr int Hands = 400;
    JudgedServices services;
    TableWindow table(services);
    services.table = &table;
    table.setMoney(1000000);
    services.startLedger();
    table.showTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QPushButton *hold = table.findChild<QPushButton *>(QStringLiteral("Command1"));
    QPushButton *hit = table.findChild<QPushButton *>(QStringLiteral("Command2"));

    std::mt19937 random(20261226);
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    ClickQueue clicks;
    int behindOk = 0;
    int actedOnDialog = 0;
    bool actedInPlay = false;
    // Looks at the screen every few milliseconds, in whatever event loop runs, the dialogs' own
    // included, and queues the next clicks once those before have been handled.
    QTimer player;
    player.setInterval(2);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (services.isEnding() || QWindowSystemInterface::windowSystemEventsQueued() > 0)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && services.dialogsOpened != actedOnDialog) {
            QPushButton *ok = okButtonOf(modal);
            if (!ok || !ok->isVisible())
                return;
            if (qobject_cast<QInputDialog *>(modal) && services.bidsTaken >= Hands) {
                services.endProgram();
                return;
            }
            actedOnDialog = services.dialogsOpened;
            actedInPlay = false;
            clicks.click(ok);
            // Behind the OK: a Hold or a Hit Me the player meant for the table.
            switch (pick(4)) {
            case 0:
                clicks.click(hold);
                ++behindOk;
                break;
            case 1:
                clicks.click(hit);
                ++behindOk;
                break;
            default:
                break;
            }
            return;
        }
        if (!modal && services.lastWasBid && !actedInPlay) {
            // A hand in play: Hit Me once or twice and Hold, all handled together.
            actedInPlay = true;
            for (int hits = pick(3); hits > 0; --hits)
                clicks.click(hit);
            clicks.click(hold);
        }
    });
    player.start();
    table.startHand();
    EXPECT_TRUE(QTest::qWaitFor([&] { return services.isEnding(); }, 120000))
        << services.bidsTaken << " hands dealt";
    player.stop();

    std::printf("fast clicks: %d hands, %d results (%d busts, %d naturals), %d clicks queued, "
                "%d of them behind a dialog's OK\n",
                services.bidsTaken, services.results, services.busts, services.naturals,
                clicks.queued, behindOk);
    EXPECT_TRUE(services.faults.isEmpty()) << services.faults.join(u'\n').toStdString();
    EXPECT_EQ(services.nested, 0) << "dialogs opened inside another";
    EXPECT_EQ(services.bidsTaken, Hands);
    EXPECT_GT(services.busts, Hands / 10);
    EXPECT_GT(behindOk, Hands / 5);
}

} // namespace
} // namespace tv::tests
