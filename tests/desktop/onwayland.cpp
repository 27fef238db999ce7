// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the platform it is started on (a Wayland compositor in the test that runs
// it): the title, the name and bid prompts, a hand, Save and Load, each through the real windows
// and the real Qt dialogs, answered from timers as a player would answer them. Prints each step;
// ends with 0 when every one of them came, 1 at the first that did not within its time.

#include "program.h"
#include "support/windows.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// A visible window of that name once the compositor has exposed it.
QWidget *shown(const char *name)
{
    QWidget *window = tv::tests::visibleWindow(name);
    return window && window->windowHandle() && window->windowHandle()->isExposed() ? window
                                                                                   : nullptr;
}

// The window a dialog asks the compositor to keep it above: its transient parent, which must be
// a window on view (a dialog without one can open behind the table, with the keys going there).
QString standsOver(const QWidget *dialog)
{
    const QWindow *parent =
        dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    return parent && parent->isVisible() ? parent->objectName() : QString();
}

// Ends the run at a dialog that stands over no window on view.
void requireParent(const QWidget *dialog)
{
    if (dialog && standsOver(dialog).isEmpty()) {
        std::printf("FAIL: the dialog \"%s\" stands over no window on view\n",
                    qPrintable(dialog->windowTitle()));
        std::exit(1);
    }
}

template <typename Dialog> Dialog *openDialog()
{
    auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
    requireParent(dialog);
    return dialog;
}

// Clicks later, from the event loop: a click that opens a modal dialog returns only once the
// dialog closes, and the step that asked for it must return first.
void clickSoon(QAbstractButton *button)
{
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Answers the prompt on view whose text starts with `text` with `answer`, typed into its field;
// true once done.
bool answerPrompt(const char *text, const QString &answer)
{
    auto *prompt = openDialog<QInputDialog>();
    if (!prompt || !prompt->labelText().startsWith(QLatin1String(text)))
        return false;
    say(QStringLiteral("  prompt \"%1\" over %2: %3 -> %4")
            .arg(prompt->windowTitle(), standsOver(prompt), prompt->labelText().simplified(),
                 answer));
    auto *field = prompt->findChild<QLineEdit *>();
    field->selectAll();
    field->insert(answer);
    prompt->accept();
    return true;
}

bool answerMessage(const QString &startsWith)
{
    auto *box = openDialog<QMessageBox>();
    if (!box || !box->text().startsWith(startsWith))
        return false;
    say(QStringLiteral("  message over %1: %2").arg(standsOver(box), box->text().simplified()));
    box->button(QMessageBox::Ok)->click();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.zentrova.tallyvine"));
    QApplication app(argc, argv);
    say(QStringLiteral("platform: %1").arg(QGuiApplication::platformName()));
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        say(QStringLiteral("FAIL: not on Wayland"));
        return 1;
    }
    const QString saved = QDir::current().filePath(QStringLiteral("wayland.sve"));
    QFile::remove(saved);

    tv::Program program;
    program.start();
    tv::TableWindow *table = nullptr;
    auto menuItem = [&](const char *name) {
        QAction *item = program.table().findChild<QAction *>(QLatin1String(name));
        QTimer::singleShot(0, item, &QAction::trigger);
    };

    struct Step
    {
        const char *what;
        std::function<bool()> done;
    };
    const std::vector<Step> steps = {
        {"the title shows; Escape skips its reveal",
         [&] {
             QWidget *title = shown("intro");
             if (!title)
                 return false;
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(title, &escape);
             return true;
         }},
        {"New Game",
         [&] {
             QWidget *title = shown("intro");
             auto *newGame =
                 title ? title->findChild<QPushButton *>(QStringLiteral("Command1")) : nullptr;
             if (!newGame || !newGame->isVisible())
                 return false;
             clickSoon(newGame);
             return true;
         }},
        {"the name prompt",
         [&] { return answerPrompt("Enter Your Name", QStringLiteral("Wren")); }},
        {"the bid prompt", [&] { return answerPrompt("You have ", QStringLiteral("20")); }},
        {"the table shows the hand",
         [&] {
             if (!shown("Form1") || QApplication::activeModalWidget())
                 return false;
             table = &program.table();
             say(QStringLiteral("  money %1, pot %2")
                     .arg(table->moneyText(), table->view().potLabel->text()));
             clickSoon(table->findChild<QPushButton *>(QStringLiteral("Command1")));
             return true;
         }},
        {"Hold: the result", [&] { return answerMessage(QString()); }},
        {"the next bid", [&] { return answerPrompt("You have ", QStringLiteral("10")); }},
        {"Save Game",
         [&] {
             if (QApplication::activeModalWidget())
                 return false;
             say(QStringLiteral("  money %1 before saving").arg(table->moneyText()));
             menuItem("save");
             return true;
         }},
        {"the Save dialog saves",
         [&] {
             QWidget *dialog = shown("saveit");
             if (!dialog)
                 return false;
             requireParent(dialog);
             say(QStringLiteral("  Save over %1").arg(standsOver(dialog)));
             dialog->findChild<QLineEdit *>(QStringLiteral("savefile"))
                 ->setText(QStringLiteral("wayland"));
             clickSoon(dialog->findChild<QPushButton *>(QStringLiteral("command")));
             return true;
         }},
        {"the file is written",
         [&] {
             if (!QFile::exists(saved) || shown("saveit"))
                 return false;
             say(QStringLiteral("  saved %1 bytes").arg(QFile(saved).size()));
             return true;
         }},
        {"Load Game",
         [&] {
             if (QApplication::activeModalWidget())
                 return false;
             menuItem("load");
             return true;
         }},
        {"the Load dialog loads",
         [&] {
             // A click while a message or prompt of the table's is open does nothing, so Load
             // waits for the one a natural dealt before it may bring.
             QWidget *dialog = shown("loadit");
             if (!dialog || QApplication::activeModalWidget())
                 return false;
             requireParent(dialog);
             say(QStringLiteral("  Load over %1").arg(standsOver(dialog)));
             dialog->findChild<QLineEdit *>(QStringLiteral("loadfile"))
                 ->setText(QStringLiteral("wayland.sve"));
             clickSoon(dialog->findChild<QPushButton *>(QStringLiteral("Command1")));
             return true;
         }},
        {"welcome back", [&] { return answerMessage(QStringLiteral("Welcome back Wren")); }},
        {"the bid of the loaded game",
         [&] { return answerPrompt("You have ", QStringLiteral("30")); }},
        {"the loaded game is at the table",
         [&] {
             if (QApplication::activeModalWidget() || shown("loadit"))
                 return false;
             say(QStringLiteral("  %1 at the table: money %2, pot %3")
                     .arg(table->playerName().toText(), table->moneyText(),
                          table->view().potLabel->text()));
             return table->playerName().toText() == QLatin1String("Wren");
         }},
    };

    std::size_t current = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 stepStarted = 0;
    int status = 1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (current == steps.size())
            return;
        if (clock.elapsed() - stepStarted > 15000) {
            say(QStringLiteral("FAIL: no \"%1\" within 15 s")
                    .arg(QLatin1String(steps[current].what)));
            program.services().endProgram();
            current = steps.size();
            return;
        }
        if (!steps[current].done()) {
            // The cards come from the clock: a natural or a bust brings a message and a bid
            // prompt of its own, answered as they come.
            if (auto *box = openDialog<QMessageBox>()) {
                say(QStringLiteral("  also a message: %1").arg(box->text().simplified()));
                box->button(QMessageBox::Ok)->click();
            } else if (auto *prompt = openDialog<QInputDialog>()) {
                say(QStringLiteral("  also a prompt: %1 -> %2")
                        .arg(prompt->labelText().simplified(), prompt->textValue()));
                prompt->accept();
            }
            return;
        }
        say(QStringLiteral("%1 ms: %2")
                .arg(clock.elapsed())
                .arg(QLatin1String(steps[current].what)));
        stepStarted = clock.elapsed();
        if (++current == steps.size()) {
            status = 0;
            QTimer::singleShot(0, [&] { program.services().endProgram(); });
        }
    });
    poll.start(20);
    app.exec();
    say(status == 0 ? QStringLiteral("played on Wayland: title, prompts, a hand, Save and Load")
                    : QStringLiteral("FAIL"));
    return status;
}
