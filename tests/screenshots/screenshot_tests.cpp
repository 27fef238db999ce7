// Every window in the states a player sees, grabbed at scale 1 and compared pixel for pixel with
// the pictures under reference/. A change that moves, recolours or redraws anything a player sees
// fails here. After a change that is meant to be seen, write new references with
//   TALLYVINE_WRITE_SCREENSHOTS=tests/screenshots/reference
//   build/tests/screenshots/screenshot_tests
// and look at them before committing.

#include "menus/readme.h"
#include "menus/tablemenus.h"
#include "platform/pictures.h"
#include "support/dialogfixture.h"
#include "support/screenshots.h"
#include "title/intro.h"

#include <QDir>
#include <QMenuBar>

namespace tv::testing {
namespace {

constexpr int A = 1, K = 13;

const QString ReferenceFolder = QStringLiteral(TALLYVINE_SCREENSHOT_REFERENCE);

// The windows are grabbed in a folder of a fixed path with fixed contents, so that the Save and
// Load windows list the same folders and files on every machine, and with no suit picture files
// within reach, so that the program's built-in pictures are drawn.
class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDirectory = QDir::currentPath();
        const QString games = QStringLiteral("/tmp/tallyvine-screenshots/games");
        ASSERT_TRUE(QDir().mkpath(games + QStringLiteral("/old")));
        for (const char *name : {"ann.sve", "bob.sve"}) {
            QFile file(QDir(games).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(savedGame("Ann", hex("f401")));
        }
        QDir::setCurrent(games);
        setSharedPictureFolder(QStringLiteral("/tmp/tallyvine-screenshots/no-pictures"));
    }

    void TearDown() override
    {
        setSharedPictureFolder({});
        QDir::setCurrent(m_previousDirectory);
    }

    // A table as the program makes it, with its menus.
    std::unique_ptr<Form1> makeTable()
    {
        auto table = std::make_unique<Form1>(services);
        createMenus(*table, MenuCommands{});
        return table;
    }

    // Shows the table as the program does and waits until it has taken its maximized size, as it
    // has on a desktop before the first hand is dealt.
    static void showTable(Form1 &table)
    {
        const QSize designed = table.size();
        table.showTable();
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.size() != designed; }, 2000));
        letTimersRun(10);
    }

    void startHand(Form1 &table, const std::vector<double> &draws)
    {
        table.playername = StoredValue::text(QStringLiteral("Ann"));
        table.writeText(table.label2, QStringLiteral("Ann's Hand"));
        table.writeText(table.money, QStringLiteral("500"));
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(draws);
        showTable(table);
        table.firstcards();
    }

    // Grabs the table while the first message of the hand is open: the moment the player reads
    // the result.
    void grabAtFirstMessage(const Form1 &table, QImage &grabbed)
    {
        services.whileOpen = [&table, &grabbed](const ScriptedServices::Dialog &dialog) {
            if (dialog.kind == ScriptedServices::Kind::Message && grabbed.isNull())
                grabbed = grabWindow(const_cast<Form1 *>(&table));
        };
    }

    ScriptedServices services;
    std::unique_ptr<Form1> m_table;

private:
    QString m_previousDirectory;
};

TEST_F(ScreenshotTest, TitleAtTheStartMidRevealAndRevealed)
{
    Intro intro(
        services, [this]() -> Form1 & { return *(m_table = makeTable()); }, [] {});
    const QSize designed = intro.size();
    intro.showTitle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return intro.size() != designed; }, 2000));
    // The reveal is stepped by hand; the timers would step it at their own moments.
    intro.Timer3->setEnabled(false);
    intro.Timer2->setEnabled(false);
    letTimersRun(10);
    expectMatchesReference(grabWindow(&intro), ReferenceFolder, QStringLiteral("title-start"));

    intro.letterTimer();
    intro.letterTimer();
    expectMatchesReference(grabWindow(&intro), ReferenceFolder, QStringLiteral("title-midreveal"));

    intro.letterTimer();
    expectMatchesReference(grabWindow(&intro), ReferenceFolder, QStringLiteral("title-name"));

    intro.creditTimer();
    intro.Timer1->setEnabled(false);
    expectMatchesReference(grabWindow(&intro), ReferenceFolder, QStringLiteral("title-revealed"));

    // The picture timer's first tick puts a random suit in each box.
    services.queueDraws({drawFor(2, 4), drawFor(4, 4), drawFor(1, 4), drawFor(3, 4)});
    intro.pictureTimer();
    expectMatchesReference(grabWindow(&intro), ReferenceFolder,
                           QStringLiteral("title-pictures-changed"));
}

TEST_F(ScreenshotTest, TableAtLoad)
{
    auto table = makeTable();
    showTable(*table);
    expectMatchesReference(grabWindow(table.get()), ReferenceFolder, QStringLiteral("table-load"));
}

TEST_F(ScreenshotTest, TableMidHandWithTheHoleCardDownAndAHit)
{
    auto table = makeTable();
    startHand(*table, dealOf({K, 9, 5, 4, 3}, {A, 5, 2, 10, 6}));
    letTimersRun(20);
    expectMatchesReference(grabWindow(table.get()), ReferenceFolder, QStringLiteral("table-dealt"));
    table->hit();
    letTimersRun(20);
    ASSERT_EQ(table->ptotal->text(), QLatin1String("18"));
    expectMatchesReference(grabWindow(table.get()), ReferenceFolder, QStringLiteral("table-hit"));
}

TEST_F(ScreenshotTest, TableAfterHoldWithTheHoleCardUp)
{
    auto table = makeTable();
    startHand(*table, dealOf({5, 6, 9, 4, 3}, {10, 8, 2, 3, 4}));
    letTimersRun(20);
    QImage grabbed;
    grabAtFirstMessage(*table, grabbed);
    table->hold();
    ASSERT_EQ(services.texts().value(1), QLatin1String("You Lose"));
    expectMatchesReference(grabbed, ReferenceFolder, QStringLiteral("table-hold"));
}

TEST_F(ScreenshotTest, TableWithANaturalShowsTheBanner)
{
    auto table = makeTable();
    QImage grabbed;
    grabAtFirstMessage(*table, grabbed);
    startHand(*table, dealOf({5, 6, 9, 4, 3}, {A, K, 2, 3, 4}));
    letTimersRun(40);
    ASSERT_EQ(services.texts().value(1), QLatin1String("Tallyvine You Win"));
    expectMatchesReference(grabbed, ReferenceFolder, QStringLiteral("table-natural"));
}

TEST_F(ScreenshotTest, SaveAndLoadWindows)
{
    auto table = makeTable();
    showTable(*table);
    {
        Saveit save(*table, services);
        save.show();
        letTimersRun(20);
        expectMatchesReference(grabWindow(&save), ReferenceFolder, QStringLiteral("save"));
    }
    {
        Loadit load(*table, services);
        load.show();
        letTimersRun(20);
        expectMatchesReference(grabWindow(&load), ReferenceFolder, QStringLiteral("load"));
    }
}

TEST_F(ScreenshotTest, AboutBox)
{
    auto table = makeTable();
    showTable(*table);
    Readme about;
    about.show();
    letTimersRun(20);
    expectMatchesReference(grabWindow(&about), ReferenceFolder, QStringLiteral("about"));
}

} // namespace
} // namespace tv::testing
