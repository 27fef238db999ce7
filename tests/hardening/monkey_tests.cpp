// SPDX-License-Identifier: GPL-3.0-or-later
// Monkey test: for a bounded time, random clicks, key presses and menu shortcuts on every visible
// window of the real program, its real dialogs answered at random. It must end without a crash,
// a hang or a sanitizer report, with every result the one the hand's cards give by the test's
// own count, and with the money agreeing with a ledger to the cent. The Save and Load dialogs are
// kept inside a folder of the test's own, and nothing is written outside it.
//
// TALLYVINE_MONKEY_SECONDS sets the time (default 20), TALLYVINE_SEED the seed.

#include "core/amount.h"
#include "platform/qtservices.h"
#include "program.h"
#include "savegame/directorylist.h"
#include "savegame/filechoicedialog.h"
#include "support/handjudge.h"
#include "support/ledger.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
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
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>

namespace tv {
namespace {

using tests::JudgedHand;
using tests::Ledger;

// The desktop's own services, with a ledger watching every message and prompt go by.
class WatchedServices : public QtServices
{
public:
    std::function<TableWindow *()> table;
    Ledger ledger;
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
                       .arg(ledger.text());
        if (m_trail.size() > 40)
            m_trail.removeFirst();
    }

protected:
    MessageAnswer showMessage(const Message &message) override
    {
        const QString &text = message.text;
        opened(text);
        // A result is judged from the cards on the table as it is told, and the ledger pays
        // what the cards earned, whatever the message says.
        std::optional<JudgedHand> judged;
        if (tests::isResultMessage(text) && table && table()) {
            judged = tests::judgeFromCards(table()->view());
            if (judged->message != text)
                mismatch(QStringLiteral("\"%1\" told for a hand that is \"%2\"")
                             .arg(text, judged->message));
        }
        const MessageAnswer answer = QtServices::showMessage(message);
        if (judged)
            ledger.pay(judged->pays);
        note(QStringLiteral("message \"%1\" answered %2").arg(text).arg(int(answer)));
        return answer;
    }

    QString showPrompt(const Prompt &prompt) override
    {
        const QString &text = prompt.text;
        const QString &title = prompt.title;
        if (text == QLatin1String("Enter Your Name")) {
            // Every new game puts 500 on the table before it asks for the name.
            ledger.startAt(StartingBankroll);
            ledgerKnown = true;
        }
        opened(text);
        const QString answer = QtServices::showPrompt(prompt);
        if (title == QLatin1String("BID") && !isEnding() && ledgerKnown) {
            TableWindow *form = table();
            double bid = answer.isEmpty() ? 10 : readAmount(answer);
            if (bid < 10)
                bid = 10;
            if (!(bid > form->money())) {
                ledger.takeBid(bid);
                ++hands;
            }
        }
        note(QStringLiteral("prompt %1 \"%2\" answered \"%3\"").arg(title, text, answer));
        return answer;
    }

public:
    void check(const char *when)
    {
        // Once the program is ending, the steps after an open dialog stop where they are: a
        // win whose message was on the screen when the time ran out is never paid, and the
        // table, which nothing saves, goes with the program.
        TableWindow *form = table();
        if (!form || !ledgerKnown || isEnding())
            return;
        if (!ledger.agreesWith(form->money())) {
            mismatch(QStringLiteral("%1: money %2, ledger %3")
                         .arg(QLatin1String(when), form->moneyText(), ledger.text()));
            ledger.startAt(form->money());
        }
    }

    void mismatch(const QString &what)
    {
        if (mismatches++ == 0)
            firstMismatch =
                QStringLiteral("%1, after:\n  %2").arg(what, m_trail.join(QStringLiteral("\n  ")));
    }

private:
    void opened(const QString &text)
    {
        ++dialogs;
        if (text.startsWith(QLatin1String("Welcome back "))) {
            // A load puts the saved amount on the table.
            ledger.startAt(table()->money());
            ledgerKnown = true;
        }
        check("a dialog opened");
    }

    QStringList m_trail;
};

class Monkey
{
public:
    Monkey(quint64 seed, WatchedServices &services, const QString &folder)
        : m_random(seed), m_services(services), m_folder(folder)
    {
    }

    // One random act on whatever is on the screen.
    void act()
    {
        ++m_events;
        keepDialogsInFolder();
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
    int confinements() const { return m_confinements; }

private:
    // The Save and Load dialogs let a player go to any folder, and the monkey goes wherever its
    // clicks lead; before each act a dialog that has left the test's folder is put back there,
    // so that whatever it saves lands inside.
    void keepDialogsInFolder()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<FileChoiceDialog *>(window);
            if (!dialog)
                continue;
            const QString path = QDir::cleanPath(dialog->directoryList()->path());
            if (path != m_folder && !path.startsWith(m_folder + u'/')) {
                ++m_confinements;
                dialog->directoryList()->setPath(m_folder);
            }
        }
    }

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
    const QString m_folder;
    int m_events = 0;
    int m_confinements = 0;
};

// Every saved game under `folder`, in the folder that holds it, and in the places a stray write was
// found in before: the root, the program's folder and the working folder (a build tree). Hidden
// ones too: a name of dots and spaces makes one.
std::set<QString> savedGamesIn(const QString &folder, const QString &workingFolder)
{
    std::set<QString> found;
    const QStringList patterns{QStringLiteral("*.sve"), QStringLiteral("*.SVE")};
    const auto add = [&](const QString &place, QDirIterator::IteratorFlags flags) {
        QDirIterator it(place, patterns, QDir::Files | QDir::Hidden | QDir::System, flags);
        while (it.hasNext())
            found.insert(it.next());
    };
    add(folder, QDirIterator::Subdirectories);
    for (const QString &place : {QFileInfo(folder).absolutePath(), QDir::rootPath(),
                                 QCoreApplication::applicationDirPath(), workingFolder})
        add(place, QDirIterator::NoIteratorFlags);
    return found;
}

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

    // Saved games go into a folder of the test's own, where the dialogs start. It lies inside
    // another of the test's own, so that a dialog that got one step out would still write where
    // the test looks.
    QTemporaryDir outer;
    ASSERT_TRUE(outer.isValid());
    const QString outerPath = QFileInfo(outer.path()).canonicalFilePath();
    const QString folderPath = outerPath + QStringLiteral("/play");
    ASSERT_TRUE(QDir().mkdir(folderPath));
    const QString previous = QDir::currentPath();
    const std::set<QString> savedBefore = savedGamesIn(outerPath, previous);
    QDir::setCurrent(folderPath);
    int confinements = 0;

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
        Monkey monkey(seeds(), services, folderPath);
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
        confinements += monkey.confinements();
        hands += services.hands;
        dialogs += services.dialogs;
        EXPECT_EQ(services.mismatches, 0) << services.firstMismatch.toStdString();
        if (services.mismatches)
            break;
    }
    QDir::setCurrent(previous);
    std::printf("monkey: %d runs of the program, %d events, %d dialogs, %d hands, "
                "%d times a file dialog was brought back to the test's folder\n",
                runs, events, dialogs, hands, confinements);
    EXPECT_GT(events, 0);
    std::set<QString> strays;
    for (const QString &file : savedGamesIn(outerPath, previous)) {
        if (!savedBefore.count(file) && !file.startsWith(folderPath + u'/'))
            strays.insert(file);
    }
    EXPECT_TRUE(strays.empty())
        << "saved outside the test's folder: "
        << QStringList(strays.begin(), strays.end()).join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace tv
