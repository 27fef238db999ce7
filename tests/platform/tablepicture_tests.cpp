// SPDX-License-Identifier: GPL-3.0-or-later
// The table as the player sees it in the middle of a hand, drawn by Qt and saved beside the tests
// as table-screenshot.png (the README shows a copy of it).

#include "menus/tablemenus.h"
#include "support/tablefixture.h"

#include "platform/appearance.h"

#include <QDir>
#include <QFrame>
#include <QMenuBar>
#include <QPixmap>

namespace tv::tests {
namespace {

constexpr int A = 1, K = 13;

QRgb colourAt(const QImage &image, const QWidget *control, const TableWindow &table)
{
    // The middle of the control, in the window's own pixels.
    const QPoint centre = control->mapTo(&table, control->rect().center());
    return image.pixel(centre * image.devicePixelRatio()) | 0xff000000;
}

TEST(TablePicture, HandInPlayIsDrawnAsLaidOut)
{
    ScriptedServices services;
    services.answerPrompt(QStringLiteral("10"));
    services.queueDraws(dealOf({K, 9, 5, 4, 3}, {A, 5, 2, 10, 6}));
    TableWindow table(services);
    createMenus(table, MenuCommands{});
    table.setPlayerName(StoredValue::text(QStringLiteral("Ann"))); // and "Ann's Hand"
    table.setMoney(500);
    table.startHand();
    table.hit();
    // The program shows the table maximized; here it is just large enough for the controls
    // below the menu bar.
    table.resize(table.width(), table.height() + table.menuBar()->sizeHint().height());
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    ASSERT_TRUE(letTableSettle(table));
    ASSERT_EQ(table.view().playerTotal->text(), QLatin1String("18"));
    ASSERT_EQ(services.log().size(), 1u) << "only the bid prompt";

    const QImage image = table.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(colourAt(image, table.centralWidget(), table), qRgb(0, 255, 0));
    EXPECT_EQ(colourAt(image, table.view().dealerSlot[1], table), colours::CardBack.rgb());
    // Below the picture of the player's third card: the card's white face.
    const QWidget *third = table.view().playerSlot[3];
    EXPECT_EQ(image.pixel(third->mapTo(&table, QPoint(third->width() / 2, third->height() - 6)) *
                          image.devicePixelRatio()) |
                  0xff000000,
              colours::White.rgb());
    EXPECT_EQ(colourAt(image, table.view().playerSlot[4], table), qRgb(0, 255, 0))
        << "slot 4 is hidden";

    const QString path = QDir::current().filePath(QStringLiteral("table-screenshot.png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

} // namespace
} // namespace tv::tests
