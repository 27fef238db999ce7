// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/tablemenus.h"

#include "platform/controls.h"
#include "table/tablewindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>

namespace tv {

namespace {

// Every word the menu bar shows, in one place, translated as the menus are made; each menu's
// mnemonics stay apart in every language. The Default Bid amounts are figures, not words, and the
// shortcuts stay the same in every language.
namespace words {
constexpr const char *File = QT_TRANSLATE_NOOP("TableMenus", "&File");
constexpr const char *NewGame = QT_TRANSLATE_NOOP("TableMenus", "&New Game");
constexpr const char *SaveGame = QT_TRANSLATE_NOOP("TableMenus", "&Save Game");
constexpr const char *LoadGame = QT_TRANSLATE_NOOP("TableMenus", "&Load Game");
constexpr const char *Exit = QT_TRANSLATE_NOOP("TableMenus", "E&xit");
constexpr const char *Options = QT_TRANSLATE_NOOP("TableMenus", "&Options");
constexpr const char *DefaultBid = QT_TRANSLATE_NOOP("TableMenus", "Default &Bid");
constexpr const char *About = QT_TRANSLATE_NOOP("TableMenus", "&About...");
} // namespace words

// Makes one menu item and wires it up. The object name is a fixed untranslated text, so code can
// find the item whatever language the caption is in. The handler is copied into the connection, so
// the caller's own may go away afterwards; an empty handler gives an item that shows but does
// nothing when chosen. The menu is the connection's context, so the connection ends with the menu.
QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &shortcut, const std::function<void()> &handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [handler] {
        if (handler)
            handler();
    });
    return action;
}

// New Game holds a reference to the table, so the table must outlive the menu's actions. The other
// three handlers are copied out of the commands by addItem.
void createFileMenu(QMenuBar *bar, TableWindow &table, const MenuCommands &commands)
{
    QMenu *fileMenu = bar->addMenu(QCoreApplication::translate("TableMenus", words::File));
    fileMenu->setObjectName(QStringLiteral("file"));
    addItem(fileMenu, "newgame", QCoreApplication::translate("TableMenus", words::NewGame),
            QKeySequence(Qt::CTRL | Qt::Key_N), [&table] { table.newGame(); });
    addItem(fileMenu, "save", QCoreApplication::translate("TableMenus", words::SaveGame),
            QKeySequence(Qt::CTRL | Qt::Key_S), commands.showSaveDialog);
    addItem(fileMenu, "load", QCoreApplication::translate("TableMenus", words::LoadGame),
            QKeySequence(Qt::CTRL | Qt::Key_L), commands.showLoadDialog);
    addItem(fileMenu, "exit", QCoreApplication::translate("TableMenus", words::Exit),
            QKeySequence(Qt::CTRL | Qt::Key_X), commands.exitProgram);
}

void createOptionsMenu(QMenuBar *bar, TableWindow &table)
{
    QMenu *optionsMenu = bar->addMenu(QCoreApplication::translate("TableMenus", words::Options));
    optionsMenu->setObjectName(QStringLiteral("opt"));
    QMenu *defaultBidMenu =
        optionsMenu->addMenu(QCoreApplication::translate("TableMenus", words::DefaultBid));
    defaultBidMenu->setObjectName(QStringLiteral("dbid"));

    // Names and Keys run in step with the amounts, and the loop's bound of 9 must match the length
    // of both. Index 0 gives "one", Shift+F1 and 10; index 8 gives "nine", Shift+F9 and 90.
    static constexpr const char *Names[] = {"one", "two",   "three", "four", "five",
                                            "six", "seven", "eight", "nine"};
    static constexpr Qt::Key Keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                       Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    // Exactly one amount is checked; choosing the checked one again leaves it checked.
    auto *group = new QActionGroup(defaultBidMenu);
    group->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        const qint16 amount = static_cast<qint16>(10 * (i + 1));
        // The amount is captured by value, as each pass has its own and the handler runs long
        // after the loop has ended.
        QAction *item = addItem(defaultBidMenu, Names[i], QString::number(amount),
                                QKeySequence(Qt::SHIFT | Keys[i]),
                                [&table, amount] { table.setDefaultBid(amount); });
        item->setCheckable(true);
        // Checking an item from code emits toggled but not triggered, so the table's setDefaultBid
        // is not called here. An item starts out checked only while MinimumBid is one of the
        // amounts 10, 20 and so on to 90.
        item->setChecked(amount == MinimumBid);
        group->addAction(item);
    }
}

} // namespace

// The bar shows its entries in the order they are added here. Each call adds a whole new set, so
// call it once for each table.
void createMenus(TableWindow &table, const MenuCommands &commands)
{
    QMenuBar *bar = table.menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    createFileMenu(bar, table, commands);
    createOptionsMenu(bar, table);
    openMenusWithF10(bar);
    // "About..." is a command on the bar itself, with no menu under it.
    QAction *aboutItem = bar->addAction(QCoreApplication::translate("TableMenus", words::About));
    aboutItem->setObjectName(QStringLiteral("hlp"));
    // The commands are captured by copy, since the item is chosen after this function has returned
    // and the caller's struct may be gone.
    QObject::connect(aboutItem, &QAction::triggered, bar, [commands] {
        if (commands.showAbout)
            commands.showAbout();
    });
}

} // namespace tv
