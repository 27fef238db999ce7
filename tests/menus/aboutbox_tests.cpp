// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/aboutbox.h"
#include "program.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(AboutBox, LooksAsDesignedAndCloseHidesIt)
{
    AboutBox about;
    EXPECT_EQ(about.objectName(), QLatin1String("Readme"));
    EXPECT_EQ(about.windowTitle(), QLatin1String("About..."));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(106, 80, 177));
    EXPECT_EQ(about.titleLabel()->text(), QLatin1String("Tallyvine"));
    EXPECT_EQ(about.titleLabel()->font().pointSizeF(), 48);
    EXPECT_EQ(about.versionLabel()->text(), QLatin1String("Ver 1.0"));
    EXPECT_EQ(about.versionLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(about.titleLabel()->autoFillBackground());
    EXPECT_EQ(about.closeButton()->text(), QLatin1String("Close"));
    EXPECT_EQ(about.closeButton()->geometry(), QRect(128, 264, 89, 41));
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
    EXPECT_TRUE(TableWindow::isShown(table.playercard[3]));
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
    table.firstcards();
    EXPECT_EQ(table.pot->text(), QString());
}

} // namespace
} // namespace tv
