// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/tablemenus.h"
#include "support/tablefixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tv::tests {
namespace {

// Builds the menus on a shown table, with four commands that only note their names in `opened`, so
// that save, load, about and exit can be told apart without doing their work. The tests then reach
// the items by shortcut or by object name and check the menu tree, the order of commands run, and
// how the chosen default bid reaches the next prompt. The window has to be active before a test
// body sends keys, because Qt matches shortcuts against the active window.
class MenusTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // The commands are given by position: save, load, about, exit. Two of them swapped here
        // would show up as swapped names in `opened`.
        createMenus(*table, MenuCommands{[this] { opened << QStringLiteral("save"); },
                                         [this] { opened << QStringLiteral("load"); },
                                         [this] { opened << QStringLiteral("about"); },
                                         [this] { opened << QStringLiteral("exit"); }});
        table->show();
        // A failed assertion in SetUp keeps the test body from running, so no key is sent to an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    }

    // The name must match an action's object name exactly, as findChild returns null otherwise.
    QAction *item(const char *name) const
    {
        return table->findChild<QAction *>(QLatin1String(name));
    }

    // Gathers every checked bid in menu order, not just the first, so comparing with a one-name
    // list also proves that the other eight are unchecked.
    QStringList checkedBids() const
    {
        QStringList checked;
        for (const char *name :
             {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
            if (item(name)->isChecked())
                checked << QLatin1String(name);
        }
        return checked;
    }

    QStringList opened;
};

TEST_F(MenusTest, MenuTreeCaptionsAndShortcuts)
{
    const QList<QAction *> bar = table->menuBar()->actions();
    // Fatal, as the lines below index the bar up to 2.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QLatin1String("&File"));
    EXPECT_EQ(bar[0]->menu()->objectName(), QLatin1String("file"));
    EXPECT_EQ(bar[1]->text(), QLatin1String("&Options"));
    EXPECT_EQ(bar[1]->menu()->objectName(), QLatin1String("opt"));
    EXPECT_EQ(bar[2]->objectName(), QLatin1String("hlp"));
    EXPECT_EQ(bar[2]->text(), QLatin1String("&About..."));
    EXPECT_EQ(bar[2]->menu(), nullptr);

    struct Item
    {
        const char *name, *caption, *shortcut;
    };
    const Item file[] = {{"newgame", "&New Game", "Ctrl+N"},
                         {"save", "&Save Game", "Ctrl+S"},
                         {"load", "&Load Game", "Ctrl+L"},
                         {"exit", "E&xit", "Ctrl+X"}};
    const QList<QAction *> fileItems = bar[0]->menu()->actions();
    ASSERT_EQ(fileItems.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(file[i].name);
        EXPECT_EQ(fileItems[i]->objectName(), QLatin1String(file[i].name));
        EXPECT_EQ(fileItems[i]->text(), QLatin1String(file[i].caption));
        EXPECT_EQ(fileItems[i]->shortcut().toString(), QLatin1String(file[i].shortcut));
    }
    auto *dbid = table->findChild<QMenu *>(QStringLiteral("dbid"));
    ASSERT_NE(dbid, nullptr);
    EXPECT_EQ(dbid->title(), QLatin1String("Default &Bid"));
    const QList<QAction *> bids = dbid->actions();
    ASSERT_EQ(bids.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(bids[i]->objectName().toStdString());
        // Index 0 is 10 on Shift+F1 and index 8 is 90 on Shift+F9.
        EXPECT_EQ(bids[i]->text(), QString::number(10 * (i + 1)));
        EXPECT_EQ(bids[i]->shortcut().toString(), QStringLiteral("Shift+F%1").arg(i + 1));
    }
    EXPECT_EQ(checkedBids(), QStringList{QStringLiteral("one")});
}

TEST_F(MenusTest, ShortcutsChooseTheDefaultBidForTheNextPrompt)
{
    // A bid of 20 out of 500 leaves 480 and makes a pot of 40; both figures are expected again
    // after the shortcut.
    startHandWith(500, "20");
    QTest::keyClick(table.get(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(checkedBids(), QStringList{QStringLiteral("three")});
    EXPECT_EQ(table->defaultBid(), StoredValue::whole(30));
    // The bid of the hand in play stays as it was.
    EXPECT_EQ(text(table->view().potLabel), QLatin1String("40"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("480"));

    // Emptied so that the last entry can only come from the hand started next.
    services.clearLog();
    table->startHand();
    ASSERT_FALSE(services.log().empty());
    EXPECT_EQ(services.log().back().defaultAnswer, QLatin1String("30"));
}

TEST_F(MenusTest, ChoosingTheCheckedBidAgainKeepsIt)
{
    // A checkable action on its own would switch off at the second trigger and leave the list
    // empty.
    item("five")->trigger();
    item("five")->trigger();
    EXPECT_EQ(checkedBids(), QStringList{QStringLiteral("five")});
    EXPECT_EQ(table->defaultBid(), StoredValue::whole(50));
    // A default above the money is accepted here; the bid prompt deals with it.
    item("nine")->trigger();
    EXPECT_EQ(table->defaultBid(), StoredValue::whole(90));
}

TEST_F(MenusTest, FileShortcutsAndAboutRunTheirCommands)
{
    QTest::keyClick(table.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(table.get(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(table.get(), Qt::Key_X, Qt::ControlModifier);
    item("hlp")->trigger();
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("save"), QStringLiteral("load"),
                                   QStringLiteral("exit"), QStringLiteral("about")}));
}

TEST_F(MenusTest, NewGameLeavesTheDefaultBid)
{
    item("four")->trigger();
    // The answer is queued before the key, since the checks right after the key expect the new
    // game to have asked for the name already.
    services.answerPrompt(QStringLiteral("Ann"));
    QTest::keyClick(table.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Ann's Hand"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("500"));
    EXPECT_EQ(services.log().back().defaultAnswer, QLatin1String("40"));
    // The check mark and the prompt's default must agree, so both are checked after the new game.
    EXPECT_EQ(checkedBids(), QStringList{QStringLiteral("four")});
}

} // namespace
} // namespace tv::tests
