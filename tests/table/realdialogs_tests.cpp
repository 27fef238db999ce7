// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"
#include "savegame/filechoicedialog.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace tv {
namespace {

// Answers the modal dialogs of the real services as a player would: `step` runs on each one,
// until it returns false or what this returns goes, so that no test answers another's dialogs.
[[nodiscard]] std::unique_ptr<QObject> answerDialogs(const std::function<bool(QWidget *)> &step)
{
    auto answering = std::make_unique<QObject>();
    auto *poll = new QTimer(answering.get());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            if (!step(dialog))
                poll->stop();
        }
    });
    poll->start(20);
    return answering;
}

TEST(RealDialogs, BidPromptAndMessagesOnRealQtDialogs)
{
    QtServices services;
    TableWindow table(services);
    table.show();
    table.setMoney(500);

    QStringList seen;
    int step = 0;
    const auto answering = answerDialogs([&](QWidget *dialog) {
        if (auto *prompt = qobject_cast<QInputDialog *>(dialog)) {
            seen << prompt->windowTitle() + QLatin1Char('|') + prompt->labelText() +
                        QLatin1Char('|') + prompt->textValue();
            if (step++ == 0) {
                prompt->setTextValue(QStringLiteral("25"));
                prompt->accept();
            } else {
                prompt->reject();
                return false;
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        }
        return true;
    });
    table.startHand();
    EXPECT_EQ(table.moneyText(), QLatin1String("475"));
    EXPECT_EQ(table.view().potLabel->text(), QLatin1String("50"));

    // Hold: a message, then the next bid prompt, cancelled: a bid of 10.
    table.hold();
    ASSERT_GE(seen.size(), 3);
    EXPECT_EQ(seen[0],
              QLatin1String("BID|You have 500 dollars left. Minimum Bid $10. Place your Bid|10"));
    EXPECT_TRUE(seen[1].startsWith(QLatin1String("Tallyvine|"))) << seen[1].toStdString();
    EXPECT_TRUE(seen[2].startsWith(QLatin1String("BID|"))) << seen[2].toStdString();
}

// Each message and prompt has the window it belongs to as its parent and, for the desktop, as
// its transient parent, so that every compositor keeps it above that window and gives the keys
// back to it as it closes: the window the player is at, a window of the table's menu too, and
// the table on view while the desktop has activated no window yet, as when the title has just
// given way to it.
TEST(RealDialogs, EachDialogStandsOverTheWindowItBelongsTo)
{
    QtServices real;
    Services &services = real;
    TableWindow table(services);
    QWidget title;
    title.setObjectName(QStringLiteral("intro"));
    FileChoiceDialog save(FileChoiceDialog::Mode::Save, table, services, &table);
    services.setProgramWindows(&title, &table);

    QStringList seen;
    const auto answering = answerDialogs([&](QWidget *dialog) {
        const QWidget *parent = dialog->parentWidget();
        const QWindow *transient = dialog->windowHandle()->transientParent();
        seen << (parent ? parent->objectName() : QStringLiteral("none")) + QLatin1Char('/') +
                    (transient ? transient->objectName() : QStringLiteral("none"));
        if (auto *prompt = qobject_cast<QInputDialog *>(dialog))
            prompt->reject();
        else
            static_cast<QMessageBox *>(dialog)->button(QMessageBox::Ok)->click();
        return true;
    });
    const auto activate = [](QWidget *window) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    };

    // The name prompt of a new game, over the title.
    activate(&title);
    services.prompt(QStringLiteral("Name?"));
    // The table shows and the title hides; the desktop has not activated the table yet.
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    activate(&title);
    title.hide();
    ASSERT_NE(QApplication::activeWindow(), &table);
    services.prompt(QStringLiteral("Bid?"));
    // A result while the player is at the Save window.
    activate(&save);
    services.message(QStringLiteral("You Win"));
    const QString onTitle = QStringLiteral("intro/introWindow");
    const QString onTable = QStringLiteral("Form1/Form1Window");
    const QString onSave = QStringLiteral("saveit/saveitWindow");
    EXPECT_EQ(seen, QStringList({onTitle, onTable, onSave}));
}

// Escape does not answer the question (Qt would take it for No, and No ends the program): the
// question stays until Yes or No is clicked.
TEST(RealDialogs, YesNoQuestionOnARealMessageBox)
{
    QtServices services;
    int escapes = 0;
    const auto answering = answerDialogs([&escapes](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return true;
        EXPECT_NE(box->button(QMessageBox::No), nullptr);
        if (escapes < 2) {
            QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(keys, Qt::Key_Escape);
            ++escapes;
            return true;
        }
        box->button(QMessageBox::Yes)->click();
        return false;
    });
    EXPECT_EQ(services.message(QStringLiteral("Again?"), MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(escapes, 2);
}

// A name is shown as the letters it is, never as markup, and no message grows past the screen or
// cuts a letter off: the welcome back with names that look like rich text or have no space, and
// the refusal of a name of thousands of letters the saved game cannot keep. It runs on the usual
// small screen and again on a wide one (RealDialogs.OnAWideScreen), where Qt caps a message's
// width and wraps its text only where a line may break.
TEST(RealDialogs, NamesAreShownAsTheyAreAndEveryBoxFitsTheScreen)
{
    QtServices services;
    TableWindow table(services);
    table.show();
    struct Shown
    {
        QString text;
        Qt::TextFormat format;
        bool fits;
    };
    std::vector<Shown> shown;
    QString typed; // the answer to the next prompt; it is cancelled when there is none
    const auto answering = answerDialogs([&shown, &typed](QWidget *dialog) {
        const QRect screen = dialog->screen()->availableGeometry();
        bool fits = dialog->frameGeometry().width() <= screen.width() &&
                    dialog->frameGeometry().height() <= screen.height();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // Every letter is on view: the text, wrapped where its lines may break, lies
            // within the label.
            const QRect laidOut = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap, label->text());
            fits = fits && laidOut.width() <= label->contentsRect().width() &&
                   laidOut.height() <= label->contentsRect().height();
            // A zero-width space may mark where a long run of letters breaks.
            shown.push_back(
                {QString(label->text()).remove(QChar(0x200B)), label->textFormat(), fits});
            box->button(QMessageBox::Ok)->click();
        } else if (auto *prompt = qobject_cast<QInputDialog *>(dialog)) {
            const auto *label = prompt->findChild<QLabel *>();
            shown.push_back({label->text(), label->textFormat(), fits});
            if (typed.isEmpty()) {
                prompt->reject();
            } else {
                prompt->setTextValue(std::exchange(typed, {}));
                prompt->accept();
            }
        }
        return true;
    });

    const QString names[] = {
        QStringLiteral("<img width=4000 height=4000>"),
        QStringLiteral("<b>Bold</b>"),
        QStringLiteral("Tom &amp; <i>Jerry</i>"),
        QString(124, u'W'),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        shown.clear();
        table.loadGame(QStringLiteral("/nowhere/game.sve"), StoredValue::text(name),
                       QStringLiteral("500"));
        ASSERT_GE(shown.size(), 2u); // the welcome, then the bid prompt
        EXPECT_EQ(shown[0].text, QStringLiteral("Welcome back ") + name);
        for (const Shown &each : shown) {
            EXPECT_EQ(each.format, Qt::PlainText) << each.text.toStdString();
            EXPECT_TRUE(each.fits) << each.text.toStdString();
        }
    }

    // Three thousand letters the code page lacks, in markup.
    QString many = QStringLiteral("<h1>");
    for (char32_t letter = U'\u4E00'; letter < U'\u4E00' + 3000; ++letter)
        many.append(QChar(char16_t(letter)));
    shown.clear();
    // The name prompt takes them; the refusal follows, then the prompt again, cancelled.
    typed = many;
    table.newGame();
    ASSERT_GE(shown.size(), 2u);
    const auto refusal = std::find_if(shown.begin(), shown.end(), [](const Shown &each) {
        return each.text.startsWith(QLatin1String("A saved game cannot keep"));
    });
    ASSERT_NE(refusal, shown.end());
    EXPECT_TRUE(refusal->text.contains(QLatin1String("and 2994 more")))
        << refusal->text.toStdString();
    EXPECT_EQ(refusal->format, Qt::PlainText);
    EXPECT_TRUE(refusal->fits);
}

// A screen reader says a message's short text as the message opens: from Qt 6.8 it is the
// message's description too, as Orca 48 leaves out a label of fewer than three words.
TEST(RealDialogs, AMessagesShortTextIsItsDescriptionFromQt68)
{
    QtServices services;
    QString description;
    const auto answering = answerDialogs([&description](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return true;
        description = box->accessibleDescription();
        box->button(QMessageBox::Ok)->click();
        return false;
    });
    services.message(QStringLiteral("PUSH"), MessageButtons::Ok);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(description, QLatin1String("PUSH"));
#else
    EXPECT_TRUE(description.isEmpty()) << "Orca 43 would say the text twice";
#endif
}

} // namespace
} // namespace tv
