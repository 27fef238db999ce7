// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows of the program brought into the states a player sees, and grabbed there. The
// pixel-identity test compares the grabs at scale 1 with reference pictures; the high-DPI test
// compares the grabs at other scales with the same pictures.

#include "core/tablewords.h"
#include "menus/aboutbox.h"
#include "menus/tablemenus.h"
#include "platform/pictures.h"
#include "support/dialogfixture.h"
#include "support/screenshots.h"
#include "title/titlewindow.h"

#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <unistd.h>
#include <vector>

namespace tv::tests {

// One grab of a window, named after its reference picture.
struct Shot
{
    QString name;
    QImage image;
    // Where the window shows suit pictures, in its logical pixels.
    std::vector<QRect> pictures;
    // Where Qt's style draws its own controls its own way, in the window's logical pixels: the
    // icons and frames of the folder and file lists, the frames of text boxes, and the buttons
    // of the Save, Load and About windows. Each release of Qt may draw them anew; where they stand
    // and what lies around them is still the window's own layout.
    std::vector<QRect> styleDrawn;
};

// The frame the style draws around a control, as four strips of `width` inside its rectangle.
inline void addFrame(std::vector<QRect> &rects, const QRect &around, int width)
{
    if (width <= 0)
        return;
    rects.push_back(QRect(around.left(), around.top(), around.width(), width));
    rects.push_back(QRect(around.left(), around.bottom() - width + 1, around.width(), width));
    rects.push_back(QRect(around.left(), around.top(), width, around.height()));
    rects.push_back(QRect(around.right() - width + 1, around.top(), width, around.height()));
}

// The places of the icons of a list's shown items, with the margin the style leaves about them.
inline void addIcons(std::vector<QRect> &rects, QWidget *window, const QAbstractItemView *view,
                     const QModelIndex &parent = {})
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QSize icon = view->iconSize().isValid()
                           ? view->iconSize()
                           : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                   view->style()->pixelMetric(QStyle::PM_SmallIconSize));
    constexpr int Margin = 4;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QRect item = view->visualRect(index);
        if (!item.isEmpty() && !model->data(index, Qt::DecorationRole).isNull()) {
            const QPoint corner = view->viewport()->mapTo(window, item.topLeft());
            rects.push_back(QRect(corner, QSize(icon.width() + 2 * Margin, item.height())));
        }
        addIcons(rects, window, view, index);
    }
}

// Where Qt's style draws its own controls in the window (see Shot::styleDrawn).
inline std::vector<QRect> styleDrawnIn(QWidget *window)
{
    std::vector<QRect> rects;
    const auto place = [window](const QWidget *control) {
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisibleTo(window))
            continue;
        addFrame(rects, place(view), view->frameWidth());
        addIcons(rects, window, view);
    }
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->isVisibleTo(window) && edit->hasFrame())
            addFrame(rects, place(edit),
                     edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit));
    }
    // The table's and the title's buttons are kept: they are part of the game's own look.
    if (qobject_cast<FileChoiceDialog *>(window) || qobject_cast<AboutBox *>(window)) {
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(window))
                rects.push_back(place(button));
        }
    }
    return rects;
}

// Grabs a window, noting where its shown suit pictures lie and where Qt's style draws.
inline Shot shotOf(const QString &name, QWidget *window)
{
    Shot shot{name, grabWindow(window), {}, styleDrawnIn(window)};
    for (const QLabel *box : window->findChildren<QLabel *>()) {
        const QString boxName = box->objectName();
        if (box->isVisibleTo(window) && (boxName.startsWith(QLatin1String("playpic")) ||
                                         boxName.startsWith(QLatin1String("dealpic")) ||
                                         boxName.startsWith(QLatin1String("iconpic"))))
            shot.pictures.push_back(QRect(box->mapTo(window, QPoint(0, 0)), box->size()));
    }
    return shot;
}

// Waits until a window just shown is on the screen and has laid itself out, as it is when a
// player first sees it.
inline bool shownInFull(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}

// The windows are grabbed in a folder of a fixed path with fixed contents, so that the Save and
// Load windows list the same folders and files on every machine, and with no suit picture files
// within reach, so that the program's built-in pictures are drawn. Each user has a folder of
// their own: one left by another user's run could not be written to. The Save and Load windows
// show its name cut short after "tallyvine-sc", whatever the user.
class WindowStates : public ::testing::Test
{
protected:
    static constexpr int A = 1, K = 13;

    void SetUp() override
    {
        m_previousDirectory = QDir::currentPath();
        const QString folder = QStringLiteral("/tmp/tallyvine-screenshots-%1")
                                   .arg(static_cast<qulonglong>(::getuid()));
        const QString games = folder + QStringLiteral("/games");
        ASSERT_TRUE(QDir().mkpath(games + QStringLiteral("/old")));
        for (const char *name : {"ann.sve", "bob.sve"}) {
            QFile file(QDir(games).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(savedGame("Ann", hex("f401")));
        }
        QDir::setCurrent(games);
    }

    void TearDown() override { QDir::setCurrent(m_previousDirectory); }

    // A table as the program makes it, with its menus.
    std::unique_ptr<TableWindow> makeTable()
    {
        auto table = std::make_unique<TableWindow>(services);
        createMenus(*table, MenuCommands{});
        return table;
    }

    // Shows the table as the program does and waits until it has taken its maximized size, as it
    // has on a desktop before the first hand is dealt.
    static void showTable(TableWindow &table)
    {
        const QSize designed = table.size();
        table.showTable();
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.size() != designed; }, 2000));
        ASSERT_TRUE(letTableSettle(table));
    }

    // Ann's hand of a bid of 10 out of 500, on the given draws.
    void startHand(TableWindow &table, const std::vector<double> &draws)
    {
        table.setPlayerName(StoredValue::text(QStringLiteral("Ann"))); // and "Ann's Hand"
        table.setMoney(500);
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(draws);
        showTable(table);
        table.startHand();
    }

    // Grabs the table while the first message of the hand is open: the moment the player reads
    // the result.
    void grabAtFirstMessage(TableWindow &table, const QString &name, Shot &shot)
    {
        services.whileOpen = [this, &table, name, &shot](const ScriptedServices::Dialog &dialog) {
            if (dialog.kind == ScriptedServices::Kind::Message && shot.image.isNull())
                shot = grab(name, &table);
        };
    }

    // The title at the start, through its reveal, and after the first change of its pictures.
    std::vector<Shot> titleShots()
    {
        std::vector<Shot> shots;
        TitleWindow intro(
            services, [this]() -> TableWindow & { return *(m_table = makeTable()); }, [] {});
        const QSize designed = intro.size();
        intro.showTitle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return intro.size() != designed; }, 2000));
        // The reveal is stepped by hand; the timers would step it at their own moments.
        intro.letterTimer()->setEnabled(false);
        intro.creditTimer()->setEnabled(false);
        EXPECT_TRUE(shownInFull(intro));
        shots.push_back(grab(QStringLiteral("title-start"), &intro));
        intro.revealNextLabel();
        intro.revealNextLabel();
        shots.push_back(grab(QStringLiteral("title-midreveal"), &intro));
        intro.revealNextLabel();
        shots.push_back(grab(QStringLiteral("title-name"), &intro));
        intro.revealCredit();
        intro.pictureTimer()->setEnabled(false);
        shots.push_back(grab(QStringLiteral("title-revealed"), &intro));
        // The picture timer's first tick puts a random suit in each box.
        services.queueDraws({drawFor(2, 4), drawFor(4, 4), drawFor(1, 4), drawFor(3, 4)});
        intro.changePictures();
        shots.push_back(grab(QStringLiteral("title-pictures-changed"), &intro));
        return shots;
    }

    std::vector<Shot> tableAtLoadShots()
    {
        auto table = makeTable();
        showTable(*table);
        return {grab(QStringLiteral("table-load"), table.get())};
    }

    // A hand as dealt, with the hole card down, and after a hit shows the third slot.
    std::vector<Shot> tableMidHandShots()
    {
        std::vector<Shot> shots;
        auto table = makeTable();
        startHand(*table, dealOf({K, 9, 5, 4, 3}, {A, 5, 2, 10, 6}));
        EXPECT_TRUE(letTableSettle(*table));
        shots.push_back(grab(QStringLiteral("table-dealt"), table.get()));
        table->hit();
        EXPECT_TRUE(letTableSettle(*table));
        EXPECT_EQ(table->view().playerTotal->text(), QLatin1String("18"));
        shots.push_back(grab(QStringLiteral("table-hit"), table.get()));
        return shots;
    }

    // After Hold: the hole card up and the dealer's third card drawn, as the result is read.
    std::vector<Shot> tableAfterHoldShots()
    {
        auto table = makeTable();
        startHand(*table, dealOf({5, 6, 9, 4, 3}, {10, 8, 2, 3, 4}));
        EXPECT_TRUE(letTableSettle(*table));
        Shot shot;
        grabAtFirstMessage(*table, QStringLiteral("table-hold"), shot);
        table->hold();
        EXPECT_EQ(services.texts().value(1), TableText::loseMessage());
        services.whileOpen = nullptr;
        return {shot};
    }

    // A natural: the banner across the table as the win is read.
    std::vector<Shot> tableNaturalShots()
    {
        auto table = makeTable();
        Shot shot;
        grabAtFirstMessage(*table, QStringLiteral("table-natural"), shot);
        startHand(*table, dealOf({5, 6, 9, 4, 3}, {A, K, 2, 3, 4}));
        EXPECT_TRUE(letTimersRunUntil([&] { return services.texts().size() > 1; }));
        EXPECT_EQ(services.texts().value(1), TableText::naturalMessage());
        services.whileOpen = nullptr;
        return {shot};
    }

    std::vector<Shot> saveAndLoadShots()
    {
        std::vector<Shot> shots;
        auto table = makeTable();
        showTable(*table);
        {
            FileChoiceDialog save(FileChoiceDialog::Mode::Save, *table, services);
            save.show();
            EXPECT_TRUE(shownInFull(save));
            shots.push_back(grab(QStringLiteral("save"), &save));
        }
        {
            FileChoiceDialog load(FileChoiceDialog::Mode::Load, *table, services);
            load.show();
            EXPECT_TRUE(shownInFull(load));
            shots.push_back(grab(QStringLiteral("load"), &load));
        }
        return shots;
    }

    std::vector<Shot> aboutShots()
    {
        auto table = makeTable();
        showTable(*table);
        AboutBox about;
        about.show();
        EXPECT_TRUE(shownInFull(about));
        return {grab(QStringLiteral("about"), &about)};
    }

    // Grabs a window in a state, after showing it to whenGrabbed.
    Shot grab(const QString &name, QWidget *window)
    {
        if (whenGrabbed)
            whenGrabbed(name, window);
        return shotOf(name, window);
    }

    ScriptedServices services;
    std::unique_ptr<TableWindow> m_table;
    // Sees every window in every state as it is grabbed, such as to measure its texts.
    std::function<void(const QString &name, QWidget *window)> whenGrabbed;

private:
    QString m_previousDirectory;
};

} // namespace tv::tests
