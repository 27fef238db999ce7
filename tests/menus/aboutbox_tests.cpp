// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/aboutbox.h"
#include "program.h"
#include "support/windows.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tv {
namespace {

using tests::visibleWindow;

TEST(AboutBox, CloseHidesIt)
{
    AboutBox about;
    EXPECT_EQ(about.objectName(), QLatin1String("Readme"));
    EXPECT_EQ(about.windowTitle(), QLatin1String("About..."));
    // Its colours, faces and places are the screenshot's (about.png).
    EXPECT_EQ(about.titleLabel()->text(), QLatin1String("Tallyvine"));
    EXPECT_EQ(about.versionLabel()->text(), QLatin1String("Ver 1.0"));
    EXPECT_EQ(about.closeButton()->text(), QLatin1String("Close"));
    about.show();
    QTest::mouseClick(about.closeButton(), Qt::LeftButton);
    EXPECT_TRUE(about.isHidden());
}

TEST(AboutBox, OneInstanceAndTheTableGoesOn)
{
    Program program;
    program.showAbout();
    program.showAbout();
    const auto boxes = QApplication::topLevelWidgets();
    int count = 0;
    for (QWidget *w : boxes)
        count += w->objectName() == QLatin1String("Readme") && w->isVisible();
    EXPECT_EQ(count, 1);
    // The table is not blocked: Hit still works while the About box is open.
    TableWindow &table = program.table();
    table.hit();
    EXPECT_TRUE(TableWindow::isShown(table.view().playerSlot[3]));
}

TEST(ProgramEnd, ExitClosesEveryWindowAtOnce)
{
    Program program;
    TableWindow &table = program.table();
    table.show();
    program.showAbout();
    program.showSaveDialog();
    program.showLoadDialog();
    table.findChild<QAction *>(QStringLiteral("exit"))->trigger();
    EXPECT_TRUE(program.services().isEnding());
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // Nothing after a closed dialog goes on playing: no prompt opens once the program ends.
    table.startHand();
    EXPECT_EQ(table.view().potLabel->text(), QString());
}

// The life of the menu's windows, as the program runs them: each use shows the window again, its
// own buttons and close box hand the keys back to the table, and the close box removes it.
class MenuWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table()));
    }

    TableWindow &table() { return program.table(); }

    Program program;
};

TEST_F(MenuWindowsTest, EveryWayOutHandsTheKeysBackToTheTable)
{
    const struct
    {
        const char *name;
        std::function<void(Program &)> open;
        const char *button; // the button that leaves, or null for the close box
    } ways[] = {
        {"Readme", &Program::showAbout, "Command1"},
        {"Readme", &Program::showAbout, nullptr},
        {"saveit", &Program::showSaveDialog, "Command2"},
        {"saveit", &Program::showSaveDialog, nullptr},
        {"loadit", &Program::showLoadDialog, "Command2"},
        {"loadit", &Program::showLoadDialog, nullptr},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(std::string(way.name) + (way.button ? " by its button" : " by its close box"));
        way.open(program);
        QWidget *window = visibleWindow(way.name);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> watch(window);
        if (way.button)
            window->findChild<QPushButton *>(QLatin1String(way.button))->click();
        else
            window->close();
        // Qt counts the table as active while the focus is in a window of its own, so the active
        // window itself is asked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &table(); }));
        // The buttons only hide the window; the close box removes it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return way.button ? !watch.isNull() : watch.isNull(); }));
        if (watch) {
            EXPECT_TRUE(watch->isHidden());
        }
    }
}

// The windows of the menu belong to the table: it is their parent and their transient parent,
// and each is of a kind whose parent Qt tells an X11 window manager too (a dialog or a tool
// window), so that every desktop keeps them above it; each keeps its size, so that a tiling one
// does not stretch it over half the screen.
TEST_F(MenuWindowsTest, EachStandsOverTheTableAtItsOwnFixedSize)
{
    const struct
    {
        const char *name;
        std::function<void(Program &)> open;
    } windows[] = {{"Readme", &Program::showAbout},
                   {"saveit", &Program::showSaveDialog},
                   {"loadit", &Program::showLoadDialog}};
    for (const auto &each : windows) {
        SCOPED_TRACE(each.name);
        each.open(program);
        QWidget *window = visibleWindow(each.name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), &table());
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), table().windowHandle());
        EXPECT_TRUE(window->windowType() == Qt::Dialog || window->windowType() == Qt::Tool)
            << window->windowType();
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_EQ(window->size(), window->minimumSize());
    }
}

TEST_F(MenuWindowsTest, ShownAgainAfterTheCloseBoxAsWhenFirstMadeAndAfterMinimizingAsItWas)
{
    program.showSaveDialog();
    auto *save = qobject_cast<QWidget *>(visibleWindow("saveit"));
    ASSERT_NE(save, nullptr);
    auto *name = save->findChild<QLineEdit *>(QStringLiteral("savefile"));
    name->setText(QStringLiteral("ann"));

    // Minimized, it comes back as it was, and active.
    save->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return save->isMinimized(); }));
    program.showSaveDialog();
    EXPECT_EQ(visibleWindow("saveit"), save);
    EXPECT_FALSE(save->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(save));
    EXPECT_EQ(name->text(), QLatin1String("ann"));

    // Removed by its close box, it is made afresh.
    QPointer<QWidget> old(save);
    save->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    program.showSaveDialog();
    QWidget *fresh = visibleWindow("saveit");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->findChild<QLineEdit *>(QStringLiteral("savefile"))->text(),
              QLatin1String("*.sve"));
}

} // namespace
} // namespace tv
