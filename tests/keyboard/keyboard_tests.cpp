// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played by keys alone, on the real windows and the real Qt dialogs: the title, hands,
// the default bid, a save, a load and the About box. Every key goes to the control that has the
// focus (or the active window when none has it), and after every key the focus is on a shown,
// enabled control of the active window, or nowhere while that window has no control to take it.

#include "menus/aboutbox.h"
#include "program.h"
#include "savegame/directorylist.h"
#include "savegame/filechoicedialog.h"
#include "savegame/filelist.h"
#include "support/tablefixture.h"
#include "title/titlewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

namespace tv::tests {
namespace {

constexpr int A = 1, K = 13;

// The real dialogs, with the cards dealt from a script.
class KeyboardServices : public QtServices
{
public:
    void reseed() override {}
    double draw() override
    {
        if (m_draws.empty())
            return m_fallback.draw();
        const double next = m_draws.front();
        m_draws.pop_front();
        return next;
    }
    void queueDraws(const std::vector<double> &draws)
    {
        m_draws.insert(m_draws.end(), draws.begin(), draws.end());
    }

private:
    std::deque<double> m_draws;
    RandomSource m_fallback;
};

// Where the focus is, for failure messages.
std::string describe(const QWidget *widget)
{
    if (!widget)
        return "nowhere";
    return widget->window()->objectName().toStdString() + "/" + widget->objectName().toStdString() +
           " (" + widget->metaObject()->className() + ")";
}

// The focus is on a shown, enabled control of the active window. Only the title holds the focus
// itself, with no control focused: its buttons appear with the credit, unfocused so that Space
// goes on skipping as before, and Tab moves the focus onto New Game.
void expectFocusOnAShownControl(const std::string &step)
{
    QWidget *active = QApplication::activeWindow();
    ASSERT_NE(active, nullptr) << step << ": no window is active";
    EXPECT_TRUE(active->isVisible())
        << step << ": the active window " << describe(active) << " is hidden";
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        EXPECT_EQ(active->objectName(), QLatin1String("intro"))
            << step << ": no control of " << describe(active) << " has the focus";
        return;
    }
    EXPECT_EQ(focus->window(), active) << step << ": focus on " << describe(focus);
    EXPECT_TRUE(focus->isVisible()) << step << ": focus on the hidden " << describe(focus);
    EXPECT_TRUE(focus->isEnabled()) << step << ": focus on the disabled " << describe(focus);
}

// What the player types into the next modal dialog: the dialog's text must contain `text`; the
// keys are typed into its focused control and the dialog is left with Enter.
struct Reply
{
    QString text;
    QString typed;
};

// Answers the modal dialogs as they open, in order, by keys alone.
class DialogPlayer
{
public:
    explicit DialogPlayer(std::deque<Reply> &replies) : m_replies(replies)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start(5);
    }

    QStringList seen;

private:
    void answer()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->property("answered").toBool() || !dialog->isVisible() ||
            QApplication::activeWindow() != dialog)
            return;
        dialog->setProperty("answered", true);
        QString text;
        if (auto *prompt = qobject_cast<QInputDialog *>(dialog))
            text = prompt->labelText();
        else if (auto *box = qobject_cast<QMessageBox *>(dialog))
            text = box->text();
        seen << text;
        const std::string step = "dialog \"" + text.toStdString() + "\"";
        expectFocusOnAShownControl(step);
        if (m_replies.empty()) {
            ADD_FAILURE() << "unexpected " << step;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return;
        }
        const Reply reply = m_replies.front();
        m_replies.pop_front();
        EXPECT_TRUE(text.contains(reply.text))
            << step << " instead of \"" << reply.text.toStdString() << '"';
        QWidget *focus = QApplication::focusWidget();
        if (!reply.typed.isEmpty())
            QTest::keyClicks(focus, reply.typed);
        QTest::keyClick(focus, Qt::Key_Return);
    }

    std::deque<Reply> &m_replies;
    QTimer m_poll;
};

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousDirectory = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        auto services = std::make_unique<KeyboardServices>();
        m_services = services.get();
        program = std::make_unique<Program>(std::move(services));
    }

    void TearDown() override
    {
        program.reset();
        QDir::setCurrent(m_previousDirectory);
    }

    // Presses a key where the player's key goes: the focused control, else the active window;
    // then lets the windows settle and checks where the focus went.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window takes the key";
        const std::string step =
            QKeySequence(key | modifiers).toString().toStdString() + " on " + describe(target);
        QTest::keyClick(target, key, modifiers);
        // The window manager hands the activation on in its own time when a window or dialog
        // closes; the next key waits for it, as the player does.
        (void)QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 3000);
        letTimersRun(15);
        expectFocusOnAShownControl(step);
    }

    void type(const QString &text)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, text);
        letTimersRun(5);
    }

    // Presses Tab until the focus is on `control`, at most as often as the window has controls.
    void tabTo(const QWidget *control)
    {
        for (int i = 0; i < 12 && QApplication::focusWidget() != control; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control)
            << "Tab never reaches " << describe(control) << "; focus on "
            << describe(QApplication::focusWidget());
    }

    template <typename Window> Window *shown(const char *name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return qobject_cast<Window *>(window);
        }
        return nullptr;
    }

    std::unique_ptr<Program> program;
    KeyboardServices *m_services = nullptr;
    std::deque<Reply> replies;

private:
    QTemporaryDir m_folder;
    QString m_previousDirectory;
};

TEST_F(KeyboardTest, AWholeGameByKeysAlone)
{
    // Three hands: a loss after a hit, a win, and one played after the save and the load.
    m_services->queueDraws(dealOf({K, 9, 5, 4, 3}, {A, 5, 2, 10, 6}));
    m_services->queueDraws(dealOf({10, 7, 5, 4, 3}, {10, 9, 2, 3, 4}));
    m_services->queueDraws(dealOf({10, 7, 5, 4, 3}, {10, 9, 2, 3, 4}));
    m_services->queueDraws(dealOf({10, 7, 5, 4, 3}, {10, 9, 2, 3, 4}));
    DialogPlayer dialogs(replies);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "needs a window manager to hand the activation back when a dialog closes; "
                        "run under scripts/under-x.sh";

    program->start();
    TitleWindow *intro = shown<TitleWindow>("intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(intro));
    expectFocusOnAShownControl("the title at the start");

    // Escape skips the reveal; Tab reaches New Game, Space presses it.
    press(Qt::Key_Escape);
    ASSERT_TRUE(intro->newGameButton()->isVisible());
    tabTo(intro->newGameButton());
    replies = {{QStringLiteral("Enter Your Name"), QStringLiteral("Ann")},
               {QStringLiteral("You have 500 dollars left"), {}}};
    press(Qt::Key_Space);
    EXPECT_TRUE(replies.empty());
    TableWindow &table = program->table();
    ASSERT_TRUE(table.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
    EXPECT_EQ(QApplication::focusWidget(), table.view().holdButton) << "the focus starts on Hold";
    EXPECT_EQ(table.view().playerHandCaption->text(), QLatin1String("Ann's Hand"));
    EXPECT_EQ(table.moneyText(), QLatin1String("490"));

    // Hand 1: Tab to Hit Me and a hit, back to Hold, and the dealer's 19 beats 18.
    tabTo(table.view().hitButton);
    press(Qt::Key_Space);
    EXPECT_TRUE(TableWindow::isShown(table.view().playerSlot[3]));
    replies = {{QStringLiteral("You Lose"), {}}, {QStringLiteral("You have 490 dollars"), {}}};
    tabTo(table.view().holdButton);
    press(Qt::Key_Space);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(table.moneyText(), QLatin1String("480"));

    // Hand 2: the default bid becomes 30 for the next prompt; Hold wins with 19 over 17.
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(table.defaultBid(), StoredValue::whole(30));
    replies = {{QStringLiteral("You Win"), {}}, {QStringLiteral("You have 500 dollars"), {}}};
    tabTo(table.view().holdButton);
    press(Qt::Key_Space);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(table.view().potLabel->text(), QLatin1String("60")) << "the default bid of 30";
    EXPECT_EQ(table.moneyText(), QLatin1String("470"));

    // Save: Ctrl+S, Tab to the name box, a name and Enter.
    press(Qt::Key_S, Qt::ControlModifier);
    auto *save = shown<FileChoiceDialog>("saveit");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(save));
    tabTo(save->nameBox());
    type(QStringLiteral("ann.sve"));
    press(Qt::Key_Return);
    EXPECT_TRUE(save->isHidden());
    EXPECT_TRUE(QFile::exists(QStringLiteral("ann.sve")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));

    // Load: Ctrl+L, the file chosen in the list by arrow and Enter, then Enter in the name box.
    press(Qt::Key_L, Qt::ControlModifier);
    auto *load = shown<FileChoiceDialog>("loadit");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(load));
    tabTo(load->fileList());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(load->nameBox()->text(), QLatin1String("ann.sve"));
    tabTo(load->nameBox());
    replies = {{QStringLiteral("Welcome back Ann"), {}},
               {QStringLiteral("You have 470 dollars"), {}}};
    press(Qt::Key_Return);
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(load->isHidden());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
    EXPECT_EQ(table.moneyText(), QLatin1String("440"));

    // The About box: Alt+A on the menu bar, Tab to Close, Space.
    press(Qt::Key_A, Qt::AltModifier);
    auto *about = shown<AboutBox>("Readme");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    tabTo(about->closeButton());
    press(Qt::Key_Space);
    EXPECT_TRUE(about->isHidden());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));

    // The hand goes on: Hold wins again.
    replies = {{QStringLiteral("You Win"), {}}, {QStringLiteral("You have 500 dollars"), {}}};
    tabTo(table.view().holdButton);
    press(Qt::Key_Space);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(dialogs.seen.size(), 10);
}

// A window the player minimized comes back, in front and active, when its menu item is chosen
// again; on a desktop without a task bar there is no other way to get it back.
TEST_F(KeyboardTest, AMinimizedWindowComesBackWhenItsMenuItemIsChosen)
{
    TableWindow &table = program->table();
    table.showTable();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    const struct
    {
        const char *window;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Readme", Qt::Key_A, Qt::AltModifier},
                 {"loadit", Qt::Key_L, Qt::ControlModifier}};
    // How long the window manager may take to move the keys on a busy machine.
    constexpr int WindowManagerMs = 15000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        // The table counts as active for Qt while the focus is still in a window of its own,
        // the box hidden a moment ago; the keys go to the table once the desktop has moved it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &table; },
                                    WindowManagerMs));
        QTest::keyClick(&table, c.key, c.modifiers);
        QWidget *window = shown<QWidget>(c.window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, WindowManagerMs));
        // The window manager hands the activation to the table, where the player's keys go.
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));

        QTest::keyClick(&table, c.key, c.modifiers);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !window->isMinimized() && QApplication::activeWindow() == window; },
            WindowManagerMs))
            << (window->isMinimized() ? "still minimized" : "not active");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(shown<QWidget>(c.window), window) << "the same window again";
        window->hide();
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table, WindowManagerMs));
    }
}

} // namespace
} // namespace tv::tests
