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
    EXPECT_EQ(about.Label1->text(), QLatin1String("Tallyvine"));
    EXPECT_EQ(about.Label1->font().pointSizeF(), 48);
    EXPECT_EQ(about.Label2->text(), QLatin1String("Ver 1.0"));
    EXPECT_EQ(about.Label2->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(about.Label1->autoFillBackground());
    EXPECT_EQ(about.Command1->text(), QLatin1String("Close"));
    EXPECT_EQ(about.Command1->geometry(), QRect(128, 264, 89, 41));
    about.show();
    QTest::mouseClick(about.Command1, Qt::LeftButton);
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

} // namespace
} // namespace tv
