// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/tablemenus.h"

#include "table/tablewindow.h"

#include <QActionGroup>
#include <QMenuBar>

namespace tv {

namespace {

// Every word the menu bar shows, in one place. The Default Bid amounts are figures, not words.
namespace words {
constexpr const char *File = "&File";
constexpr const char *NewGame = "&New Game";
constexpr const char *SaveGame = "&Save Game";
constexpr const char *LoadGame = "&Load Game";
constexpr const char *Exit = "E&xit";
constexpr const char *Options = "&Options";
constexpr const char *DefaultBid = "Default &Bid";
constexpr const char *About = "&About...";
} // namespace words

QAction *addItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &shortcut,
                 const std::function<void()> &handler)
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [handler] {
        if (handler)
            handler();
    });
    return action;
}

void createFileMenu(QMenuBar *bar, TableWindow &table, const MenuCommands &commands)
{
    QMenu *fileMenu = bar->addMenu(QString::fromUtf8(words::File));
    fileMenu->setObjectName(QStringLiteral("file"));
    addItem(fileMenu, "newgame", words::NewGame, QKeySequence(Qt::CTRL | Qt::Key_N),
            [&table] { table.newGame(); });
    addItem(fileMenu, "save", words::SaveGame, QKeySequence(Qt::CTRL | Qt::Key_S),
            commands.showSaveDialog);
    addItem(fileMenu, "load", words::LoadGame, QKeySequence(Qt::CTRL | Qt::Key_L),
            commands.showLoadDialog);
    addItem(fileMenu, "exit", words::Exit, QKeySequence(Qt::CTRL | Qt::Key_X),
            commands.exitProgram);
}

void createOptionsMenu(QMenuBar *bar, TableWindow &table)
{
    QMenu *optionsMenu = bar->addMenu(QString::fromUtf8(words::Options));
    optionsMenu->setObjectName(QStringLiteral("opt"));
    QMenu *defaultBidMenu = optionsMenu->addMenu(QString::fromUtf8(words::DefaultBid));
    defaultBidMenu->setObjectName(QStringLiteral("dbid"));

    static constexpr const char *Names[] = {"one", "two",   "three", "four", "five",
                                            "six", "seven", "eight", "nine"};
    static constexpr Qt::Key Keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                       Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    // Exactly one amount is checked; choosing the checked one again leaves it checked.
    auto *group = new QActionGroup(defaultBidMenu);
    group->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        const qint16 amount = static_cast<qint16>(10 * (i + 1));
        QAction *item = addItem(defaultBidMenu, Names[i], QByteArray::number(amount).constData(),
                                QKeySequence(Qt::SHIFT | Keys[i]),
                                [&table, amount] { table.setDefaultBid(amount); });
        item->setCheckable(true);
        item->setChecked(amount == 10);
        group->addAction(item);
    }
}

} // namespace

void createMenus(TableWindow &table, const MenuCommands &commands)
{
    QMenuBar *bar = table.menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    createFileMenu(bar, table, commands);
    createOptionsMenu(bar, table);
    // "About..." is a command on the bar itself, with no menu under it.
    QAction *aboutItem = bar->addAction(QString::fromUtf8(words::About));
    aboutItem->setObjectName(QStringLiteral("hlp"));
    QObject::connect(aboutItem, &QAction::triggered, bar, [commands] {
        if (commands.showAbout)
            commands.showAbout();
    });
}

} // namespace tv
