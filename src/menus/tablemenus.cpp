// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/tablemenus.h"

#include "table/tablewindow.h"

#include <QActionGroup>
#include <QMenuBar>

namespace tv {

namespace {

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
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    addItem(file, "newgame", "&New Game", QKeySequence(Qt::CTRL | Qt::Key_N),
            [&table] { table.newGame(); });
    addItem(file, "save", "&Save Game", QKeySequence(Qt::CTRL | Qt::Key_S),
            commands.showSaveDialog);
    addItem(file, "load", "&Load Game", QKeySequence(Qt::CTRL | Qt::Key_L),
            commands.showLoadDialog);
    addItem(file, "exit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X), commands.exitProgram);
}

void createOptionsMenu(QMenuBar *bar, TableWindow &table)
{
    QMenu *opt = bar->addMenu(QStringLiteral("&Options"));
    opt->setObjectName(QStringLiteral("opt"));
    QMenu *dbid = opt->addMenu(QStringLiteral("Default &Bid"));
    dbid->setObjectName(QStringLiteral("dbid"));

    static constexpr const char *Names[] = {"one", "two",   "three", "four", "five",
                                            "six", "seven", "eight", "nine"};
    static constexpr Qt::Key Keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                       Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    // Exactly one amount is checked; choosing the checked one again leaves it checked.
    auto *group = new QActionGroup(dbid);
    group->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        const qint16 amount = static_cast<qint16>(10 * (i + 1));
        QAction *item = addItem(dbid, Names[i], QByteArray::number(amount).constData(),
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
    QAction *hlp = bar->addAction(QStringLiteral("&About..."));
    hlp->setObjectName(QStringLiteral("hlp"));
    QObject::connect(hlp, &QAction::triggered, bar, [commands] {
        if (commands.showAbout)
            commands.showAbout();
    });
}

} // namespace tv
