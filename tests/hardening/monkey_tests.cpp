// SPDX-License-Identifier: GPL-3.0-or-later
// Monkey test: for a bounded time, random clicks, key presses and menu shortcuts on every visible
// window of the real program, its real dialogs answered at random. It must end without a crash,
// a hang or a sanitizer report, and with the money agreeing with a ledger to the cent.
//
// TALLYVINE_MONKEY_SECONDS sets the time (default 20), TALLYVINE_SEED the seed.

#include "core/amount.h"
#include "platform/qtservices.h"
#include "program.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace tv {
namespace {

qint64 cents(double amount)
{
    return std::llround(amount * 100);
}

// The desktop's own services, with a ledger watching every message and prompt go by.
class WatchedServices : public Services
{
public:
    std::function<TableWindow *()> table;
    qint64 ledger = 50000;
    bool ledgerKnown = false; // from the first new game or load on
    int mismatches = 0;
    int hands = 0;
    int dialogs = 0;
    QString firstMismatch;

    // The last steps before a mismatch, so that a failure says how it came about.
    void note(const QString &step)
    {
        TableWindow *form = table ? table() : nullptr;
        m_trail << QStringLiteral("%1 [money %2, pot %3, ledger %4]")
                       .arg(step, form ? form->moneyText() : QStringLiteral("-"),
                            form ? form->view().potLabel->text() : QStringLiteral("-"))
                       .arg(ledger / 100.0);
        if (m_trail.size() > 40)
            m_trail.removeFirst();
    }

    MessageAnswer message(const QString &text, MessageButtons buttons) override
    {
        opened(text);
        const MessageAnswer answer = m_real.message(text, buttons);
        if (text == QLatin1String("Tallyvine You Win") || text == QLatin1String("You Win") ||
            text == QLatin1String("Dealer Bust. You Win"))
            ledger += 2 * m_bid;
        else if (text == QLatin1String("PUSH"))
            ledger += m_bid;
        note(QStringLiteral("message \"%1\" answered %2").arg(text).arg(int(answer)));
        return answer;
    }

    QString prompt(const QString &text, const QString &title, const QString &defaultAnswer) override
    {
        if (text == QLatin1String("Enter Your Name")) {
            // Every new game puts 500 on the table before it asks for the name.
            ledger = 50000;
            ledgerKnown = true;
        }
        opened(text);
        const QString answer = m_real.prompt(text, title, defaultAnswer);
        if (title == QLatin1String("BID") && !m_real.isEnding() && ledgerKnown) {
            TableWindow *form = table();
            double bid = answer.isEmpty() ? 10 : readAmount(answer);
            if (bid < 10)
                bid = 10;
            if (!(bid > form->money())) {
                m_bid = cents(bid);
                ledger -= m_bid;
                ++hands;
            }
        }
        note(QStringLiteral("prompt %1 \"%2\" answered \"%3\"").arg(title, text, answer));
        return answer;
    }

    void reseed() override { m_real.reseed(); }
    double draw() override { return m_real.draw(); }
    QIcon picture(const QString &fileName) override { return m_real.picture(fileName); }
    void endProgram() override { m_real.endProgram(); }
    bool isEnding() const override { return m_real.isEnding(); }

    void check(const char *when)
    {
        // Once the program is ending, the steps after an open dialog stop where they are: a
        // win whose message was on the screen when the time ran out is never paid, and the
        // table, which nothing saves, goes with the program.
        TableWindow *form = table();
        if (!form || !ledgerKnown || m_real.isEnding())
            return;
        if (cents(form->money()) != ledger) {
            if (mismatches++ == 0)
                firstMismatch = QStringLiteral("%1: money %2, ledger %3, after:\n  %4")
                                    .arg(QLatin1String(when), form->moneyText())
                                    .arg(ledger / 100.0)
                                    .arg(m_trail.join(QStringLiteral("\n  ")));
            ledger = cents(form->money());
        }
    }

private:
    void opened(const QString &text)
    {
        ++dialogs;
        if (text.startsWith(QLatin1String("Welcome back "))) {
            // A load puts the saved amount on the table.
            ledger = cents(table()->money());
            ledgerKnown = true;
        }
        check("a dialog opened");
    }

    QtServices m_real;
    qint64 m_bid = 0;
    QStringList m_trail;
};

class Monkey
{
public:
    Monkey(quint64 seed, WatchedServices &services) : m_random(seed), m_services(services) {}

    // One random act on whatever is on the screen.
    void act()
    {
        ++m_events;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            answer(modal);
            return;
        }
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->isMinimized())
                windows << w;
        }
        if (windows.isEmpty())
            return;
        QWidget *window = windows[pick(static_cast<int>(windows.size()))];
        const int kind = pick(1000);
        if (kind < 2) {
            // Now and then the player leaves: Exit, or the close box of whatever window this is.
            m_services.note(
                QStringLiteral("%1 of %2").arg(kind == 0 ? "Exit" : "close", nameOf(window)));
            if (kind == 0)
                QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
            else
                window->close();
        } else if (kind < 550) {
            // A click somewhere on the window, on whatever control lies there.
            const QPoint at(pick(std::max(1, window->width())),
                            pick(std::max(1, window->height())));
            QWidget *target = window->childAt(at);
            if (!target)
                target = window;
            m_services.note(
                QStringLiteral("click on %1 of %2").arg(nameOf(target), nameOf(window)));
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        } else if (kind < 700) {
            // A click on one of its buttons, which a player aims for.
            const auto buttons = window->findChildren<QPushButton *>();
            QList<QPushButton *> shown;
            for (QPushButton *b : buttons) {
                if (b->isVisible())
                    shown << b;
            }
            if (!shown.isEmpty()) {
                QPushButton *button = shown[pick(static_cast<int>(shown.size()))];
                m_services.note(
                    QStringLiteral("click on %1 of %2").arg(nameOf(button), nameOf(window)));
                QTest::mouseClick(button, Qt::LeftButton);
            }
        } else {
            static const std::pair<int, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier},
                {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_N, Qt::ControlModifier},
                {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_L, Qt::ControlModifier},
                {Qt::Key_F1, Qt::ShiftModifier},  {Qt::Key_F5, Qt::ShiftModifier},
                {Qt::Key_F9, Qt::ShiftModifier},  {Qt::Key_5, Qt::NoModifier},
                {Qt::Key_Period, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
            };
            const auto &[key, modifiers] = keys[pick(std::size(keys))];
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            m_services.note(QStringLiteral("key %1 on %2")
                                .arg(QKeySequence(key | modifiers).toString(), nameOf(target)));
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        }
        m_services.check("after an event");
    }

    int events() const { return m_events; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    static QString nameOf(const QWidget *widget)
    {
        QString name = widget->objectName().isEmpty()
                           ? QString::fromLatin1(widget->metaObject()->className())
                           : widget->objectName();
        if (auto *button = qobject_cast<const QPushButton *>(widget))
            name += QStringLiteral(" \"%1\"").arg(button->text());
        return name;
    }

    void answer(QWidget *modal)
    {
        if (auto *prompt = qobject_cast<QInputDialog *>(modal)) {
            static const char *answers[] = {"10", "25",   "12.5",  "",    "abc", "1e3",
                                            "-0", "  7 ", "99999", "Ann", "50",  "0.01"};
            prompt->setTextValue(QString::fromLatin1(answers[pick(std::size(answers))]));
            if (pick(5) == 0)
                prompt->reject();
            else
                prompt->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const auto buttons = box->buttons();
            // Mostly Yes to a fresh start, so that play goes on.
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            if (yes && pick(10) < 9)
                yes->click();
            else
                buttons[pick(static_cast<int>(buttons.size()))]->click();
        } else {
            modal->close();
        }
    }

    std::mt19937_64 m_random;
    WatchedServices &m_services;
    int m_events = 0;
};

TEST(Monkey, RandomEventsOnTheRealWindows)
{
    bool ok = false;
    quint64 seed = qEnvironmentVariable("TALLYVINE_SEED").toULongLong(&ok);
    if (!ok)
        seed = 20261222;
    int seconds = qEnvironmentVariableIntValue("TALLYVINE_MONKEY_SECONDS", &ok);
    if (!ok || seconds <= 0)
        seconds = 20;
    std::printf("monkey: seed %llu, %d s\n", static_cast<unsigned long long>(seed), seconds);

    // Saved games go into a folder of the test's own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    int runs = 0;
    int events = 0;
    int hands = 0;
    int dialogs = 0;
    QElapsedTimer clock;
    clock.start();
    std::mt19937_64 seeds(seed);
    while (clock.elapsed() < seconds * 1000LL) {
        // A run of the program lasts until the monkey ends it (No to the question, closing the
        // table or the title) or the time is up.
        auto owned = std::make_unique<WatchedServices>();
        WatchedServices &services = *owned;
        Program program(std::move(owned));
        services.table = [&program]() -> TableWindow * {
            return program.isTableLoaded() ? &program.table() : nullptr;
        };
        Monkey monkey(seeds(), services);
        program.start();
        ++runs;

        // Each act schedules the next before it acts, so acts go on inside the modal dialogs'
        // own event loops too, where they answer the dialog. The run is the application's own
        // event loop, which the program leaves when it ends, as it does on the desktop.
        QObject context;
        std::function<void()> next = [&] {
            if (clock.elapsed() >= seconds * 1000LL)
                services.endProgram();
            if (services.isEnding())
                return;
            QTimer::singleShot(1, &context, next);
            monkey.act();
        };
        QTimer::singleShot(1, &context, next);
        QApplication::exec();
        // Let the last dialogs close and the removed windows go.
        QCoreApplication::processEvents();

        events += monkey.events();
        hands += services.hands;
        dialogs += services.dialogs;
        EXPECT_EQ(services.mismatches, 0) << services.firstMismatch.toStdString();
        if (services.mismatches)
            break;
    }
    QDir::setCurrent(previous);
    std::printf("monkey: %d runs of the program, %d events, %d dialogs, %d hands\n", runs, events,
                dialogs, hands);
    EXPECT_GT(events, 0);
}

} // namespace
} // namespace tv
