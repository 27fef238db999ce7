// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program played by keys alone, on the desktop it is started on: the keys are the
// desktop's own, typed into the X server under the compositor with xdotool (TV_KEYS_DISPLAY), so
// they go where the compositor sends them. Each step waits until the window it types into has
// the keys, types, and waits for what the keys should have done; a key that reached another
// window shows as a wrong outcome.
//
//   bykeys new          the title's New Game, a name, the first bid, then Save: a name with two
//                       dots, its message, and a good name (ann.sve)
//   bykeys load         the title's Load Game, ann.sve typed into Load, the welcome, a bid
//   bykeys open FILE    the program opened on a saved game: the welcome, a bid
//
// Prints each step; ends with 0 when every one came, 1 at the first that did not within its time.

#include "program.h"
#include "support/tablefixture.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

namespace {

using namespace tv;

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The real dialogs, with every hand dealt 10 and 8 against the dealer's 10 and 7: no natural
// interrupts the keys.
class SteadyDeals : public QtServices
{
public:
    void reseed() override {}
    double draw() override
    {
        if (m_draws.empty()) {
            const std::vector<double> deal = tv::tests::dealOf({10, 7, 2, 3, 4}, {10, 8, 2, 3, 4});
            m_draws.insert(m_draws.end(), deal.begin(), deal.end());
        }
        const double next = m_draws.front();
        m_draws.pop_front();
        return next;
    }

private:
    std::deque<double> m_draws;
};

// Types keys with xdotool into the X server the compositor reads its keyboard from.
void keys(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TV_KEYS_DISPLAY"));
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished();
}
void press(const QString &key)
{
    keys({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), key});
}
void type(const QString &text)
{
    keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// The window that has the keys, as the compositor last told the program.
QWidget *withTheKeys()
{
    QWindow *focus = QGuiApplication::focusWindow();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowHandle() == focus)
            return w;
    }
    return nullptr;
}

bool isMapped(const QWidget *w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

// The modal dialog that has the keys, when its text starts with `text`, over a table that is on
// view (the table mapping after a dialog took the keys from it on GNOME's mutter).
QWidget *dialogWithTheKeys(const QString &text)
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || withTheKeys() != dialog)
        return nullptr;
    QString shown;
    if (auto *prompt = qobject_cast<QInputDialog *>(dialog))
        shown = prompt->labelText();
    else if (auto *box = qobject_cast<QMessageBox *>(dialog))
        shown = box->text();
    if (!shown.startsWith(text))
        return nullptr;
    QWidget *table = window("Form1");
    if (table && !isMapped(table))
        return nullptr;
    return dialog;
}

struct Step
{
    QString what;
    // True once the step is done; a step that acts does so once its window has the keys.
    std::function<bool()> done;
};

// A step that types into the window that should have the keys, once it has them.
Step typeInto(const QString &what, std::function<QWidget *()> target, std::function<void()> typing)
{
    return {what, [target, typing] {
                QWidget *w = target();
                if (!w || !isMapped(w))
                    return false;
                typing();
                return true;
            }};
}

// A step that waits for the outcome of what was typed.
Step outcome(const QString &what, std::function<bool()> seen)
{
    return {what, std::move(seen)};
}

QString describeTable(tv::TableWindow &table)
{
    return QStringLiteral("%1 at the table: money %2, pot %3")
        .arg(table.playerName().toText(), table.moneyText(), table.view().potLabel->text());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.zentrova.tallyvine"));
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    say(QStringLiteral("platform: %1, %2").arg(QGuiApplication::platformName(), mode));
    if (qEnvironmentVariableIsEmpty("TV_KEYS_DISPLAY")) {
        say(QStringLiteral("FAIL: TV_KEYS_DISPLAY names no X display to type into"));
        return 1;
    }
    const QString saved = QDir::current().filePath(QStringLiteral("ann.sve"));

    Program program(std::make_unique<SteadyDeals>());
    const auto table = [&program]() -> TableWindow & { return program.table(); };
    const auto noDialog = [] { return QApplication::activeModalWidget() == nullptr; };
    const auto titleWithTheKeys = [] {
        QWidget *title = window("intro");
        return title && withTheKeys() == title ? title : nullptr;
    };
    const auto dialog = [](const char *text) {
        return [text] { return dialogWithTheKeys(QLatin1String(text)); };
    };
    const auto windowWithTheKeys = [](const char *name) {
        return [name]() -> QWidget * {
            QWidget *w = window(name);
            return w && withTheKeys() == w ? w : nullptr;
        };
    };
    const auto atTheTable = [&](const char *name, const char *money, const char *pot) {
        return [&, name, money, pot] {
            if (!noDialog() || !program.isTableLoaded() || window("loadit"))
                return false;
            TableWindow &form = table();
            return form.playerName().toText() == QLatin1String(name) &&
                   form.moneyText() == QLatin1String(money) &&
                   form.view().potLabel->text() == QLatin1String(pot);
        };
    };

    std::vector<Step> steps;
    const auto bid = [&](const char *amount) {
        steps.push_back(typeInto(QStringLiteral("the bid prompt has the keys: %1").arg(amount),
                                 dialog("You have "), [amount] {
                                     press(QStringLiteral("ctrl+a"));
                                     type(QLatin1String(amount));
                                     press(QStringLiteral("Return"));
                                 }));
    };
    const auto welcome = [&] {
        steps.push_back(typeInto(QStringLiteral("\"Welcome back Ann\" has the keys: Return"),
                                 dialog("Welcome back Ann"),
                                 [] { press(QStringLiteral("Return")); }));
    };
    if (mode == QLatin1String("new")) {
        QFile::remove(saved);
        steps.push_back(typeInto(QStringLiteral("the title has the keys: Escape, Tab, Space"),
                                 titleWithTheKeys, [] {
                                     press(QStringLiteral("Escape"));
                                     press(QStringLiteral("Tab"));
                                     press(QStringLiteral("space"));
                                 }));
        steps.push_back(typeInto(QStringLiteral("the name prompt has the keys: Ann"),
                                 dialog("Enter Your Name"), [] {
                                     type(QStringLiteral("Ann"));
                                     press(QStringLiteral("Return"));
                                 }));
        bid("20");
        steps.push_back(
            outcome(QStringLiteral("the bid is taken"), atTheTable("Ann", "480", "40")));
        steps.push_back(typeInto(QStringLiteral("the table has the keys: Ctrl+S"),
                                 windowWithTheKeys("Form1"),
                                 [] { press(QStringLiteral("ctrl+s")); }));
        steps.push_back(typeInto(QStringLiteral("Save has the keys: a.b.c in the name box"),
                                 windowWithTheKeys("saveit"), [] {
                                     press(QStringLiteral("Tab"));
                                     press(QStringLiteral("Tab"));
                                     press(QStringLiteral("ctrl+a"));
                                     type(QStringLiteral("a.b.c"));
                                     press(QStringLiteral("Return"));
                                 }));
        steps.push_back(typeInto(QStringLiteral("\"Invalid File Name\" has the keys: Return"),
                                 dialog("Invalid File Name"),
                                 [] { press(QStringLiteral("Return")); }));
        steps.push_back(typeInto(
            QStringLiteral("Save has the keys back: ann"),
            [&] { return noDialog() ? windowWithTheKeys("saveit")() : nullptr; },
            [] {
                press(QStringLiteral("ctrl+a"));
                type(QStringLiteral("ann"));
                press(QStringLiteral("Return"));
            }));
        steps.push_back(outcome(QStringLiteral("the game is saved"), [&] {
            QFile file(saved);
            if (window("saveit") || !file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            return bytes.contains("Ann") && bytes.contains("480") &&
                   atTheTable("Ann", "480", "40")();
        }));
    } else if (mode == QLatin1String("load")) {
        steps.push_back(typeInto(QStringLiteral("the title has the keys: Escape, Tab, Tab, Space"),
                                 titleWithTheKeys, [] {
                                     press(QStringLiteral("Escape"));
                                     press(QStringLiteral("Tab"));
                                     press(QStringLiteral("Tab"));
                                     press(QStringLiteral("space"));
                                 }));
        steps.push_back(typeInto(
            QStringLiteral("Load has the keys: ann"),
            [windowWithTheKeys]() -> QWidget * {
                QWidget *table = window("Form1");
                return isMapped(table) ? windowWithTheKeys("loadit")() : nullptr;
            },
            [] {
                press(QStringLiteral("Tab"));
                press(QStringLiteral("Tab"));
                press(QStringLiteral("ctrl+a"));
                type(QStringLiteral("ann"));
                press(QStringLiteral("Return"));
            }));
        welcome();
        bid("30");
        steps.push_back(outcome(QStringLiteral("the loaded game is at the table"),
                                atTheTable("Ann", "450", "60")));
    } else if (mode == QLatin1String("open")) {
        welcome();
        bid("10");
        steps.push_back(outcome(QStringLiteral("the opened game is at the table"),
                                atTheTable("Ann", "470", "20")));
    } else {
        say(QStringLiteral("FAIL: no mode \"%1\"").arg(mode));
        return 2;
    }

    std::size_t current = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 stepStarted = 0;
    int status = 1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (current == steps.size())
            return;
        if (clock.elapsed() - stepStarted > 20000) {
            QWidget *keys = withTheKeys();
            say(QStringLiteral("FAIL: no \"%1\" within 20 s; the keys are at %2")
                    .arg(steps[current].what,
                         keys ? keys->objectName() + QLatin1Char(' ') + keys->windowTitle()
                              : QStringLiteral("no window")));
            if (program.isTableLoaded())
                say(QStringLiteral("  ") + describeTable(table()));
            program.services().endProgram();
            current = steps.size();
            return;
        }
        if (!steps[current].done())
            return;
        say(QStringLiteral("%1 ms: %2").arg(clock.elapsed()).arg(steps[current].what));
        stepStarted = clock.elapsed();
        if (++current == steps.size()) {
            say(QStringLiteral("  ") + describeTable(table()));
            status = 0;
            QTimer::singleShot(0, [&] { program.services().endProgram(); });
        }
    });
    poll.start(20);
    // A saved game opened at start welcomes the player back inside start(): the steps run from
    // the dialog's own event loop.
    QTimer::singleShot(
        0, [&] { program.start(mode == QLatin1String("open") ? arguments.value(2) : QString()); });
    app.exec();
    say(status == 0 ? QStringLiteral("played by keys: %1").arg(mode) : QStringLiteral("FAIL"));
    return status;
}
