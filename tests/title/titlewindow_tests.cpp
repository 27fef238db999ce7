// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tablefixture.h"

#include "core/suit.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "support/accessibletree.h"
#include "title/titlewindow.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

namespace tv::tests {
namespace {

const QColor DarkRed{64, 0, 0};

// Comparisons go through std::string so that a failed check prints the text itself.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Both overloads end in ARGB32 because QImage's comparison also looks at the format. The icon is
// rendered at 32 by 32, the size the picture boxes have, so an icon and a box can be compared
// directly.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage imageOf(const QLabel *box)
{
    return box->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The title window on scripted services, with a real table behind it that is loaded by its first
// use, as the program does it.
class TitleWindowTest : public ::testing::Test
{
protected:
    // Some tests call this again by hand for a fresh title. It replaces only the title: the table,
    // the services and the counters keep their state. The two callbacks read the members when they
    // are called, so they follow the current window.
    void SetUp() override
    {
        intro = std::make_unique<TitleWindow>(
            services,
            [this]() -> TableWindow & {
                // The table stays null until the title asks for it, which lets a test check that
                // nothing has loaded it yet. Later calls return the same window.
                if (!table)
                    table = std::make_unique<TableWindow>(services);
                return *table;
            },
            [this] {
                // Stands in for the load dialog. It notes what is on view at the moment of the
                // call, since after the click only the end state can be seen.
                ++loadDialogShows;
                titleHiddenAtLoadDialog = intro->isHidden();
                tableShownAtLoadDialog = table && table->isVisible();
            });
        intro->show();
    }

    // What is shown, as a row of 0s and 1s: the nine labels, the four pictures, the two buttons.
    std::string shown() const
    {
        std::string row;
        // isHidden() reads the widget's own flag, whereas isVisible() would also be false for
        // everything in a hidden window.
        for (const QLabel *label : intro->labels())
            row += label->isHidden() ? '0' : '1';
        row += ' ';
        for (const QLabel *box : intro->suitPictures())
            row += box->isHidden() ? '0' : '1';
        row += ' ';
        row += intro->newGameButton()->isHidden() ? '0' : '1';
        row += intro->loadGameButton()->isHidden() ? '0' : '1';
        return row;
    }

    // Which of the timers 3, 2 and 1 are enabled, in that order.
    std::string timersOn() const
    {
        std::string row;
        // The order is that of the reveal: "010" means that only the credit timer runs.
        for (const PeriodicTimer *timer :
             {intro->letterTimer(), intro->creditTimer(), intro->pictureTimer()})
            row += timer->property("enabled").toBool() ? '1' : '0';
        return row;
    }

    bool showsBuiltInPictures() const
    {
        // The suits in the order of the picture boxes, 0 to 3.
        const Suit suits[] = {Suit::Heart, Suit::Club, Suit::Spade, Suit::Diamond};
        for (int i = 0; i < 4; ++i) {
            if (imageOf(intro->suitPictures()[i]) != imageOf(builtInSuitPicture(suits[i])))
                return false;
        }
        return true;
    }

    // Releases a mouse button where a player would: the window decides which control is there.
    void releaseAt(QPoint place, Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the native window, so Qt looks up the widget under the place. Sent to
        // a widget directly, it would reach that widget even if it were hidden or covered.
        QTest::mouseClick(intro->windowHandle(), button, {}, place);
        QCoreApplication::processEvents();
    }

    static constexpr const char *NothingShown = "000000000 0000 00";
    static constexpr const char *AllShown = "111111111 1111 11";

    // Members are destroyed in reverse order, so the title goes first, then the table, and the
    // services that both were given go last.
    ScriptedServices services;
    std::unique_ptr<TableWindow> table;
    std::unique_ptr<TitleWindow> intro;
    int loadDialogShows = 0;
    bool titleHiddenAtLoadDialog = false;
    bool tableShownAtLoadDialog = false;
};

TEST_F(TitleWindowTest, LoadsWithTheDesignState)
{
    EXPECT_EQ(str(intro->objectName()), "intro");
    EXPECT_EQ(str(intro->windowTitle()), "Tallyvine 1.0");
    EXPECT_TRUE(intro->isWindow());
    EXPECT_NE(intro->minimumSize(), intro->maximumSize()) << "the frame is resizable";
    EXPECT_TRUE(intro->autoFillBackground());
    EXPECT_EQ(intro->palette().color(QPalette::Window), DarkRed);
    EXPECT_EQ(imageOf(intro->windowIcon()), imageOf(builtInSuitPicture(Suit::Heart)));
    EXPECT_EQ(intro->nextLabel(), StoredValue::whole(0));
    EXPECT_EQ(shown(), NothingShown);
    EXPECT_TRUE(showsBuiltInPictures());

    // The intervals set the order: letter ticks fall at 800, 1600 and 2400 ms, and the credit tick
    // at 3150 ms, just before a fourth letter tick would be due at 3200. The picture timer starts
    // disabled because the end of the reveal enables it.
    const struct
    {
        const char *name;
        PeriodicTimer *timer;
        int interval;
        bool enabled;
    } timers[] = {{"Timer3", intro->letterTimer(), 800, true},
                  {"Timer2", intro->creditTimer(), 3150, true},
                  {"Timer1", intro->pictureTimer(), 400, false}};
    for (const auto &t : timers) {
        EXPECT_EQ(intro->findChild<PeriodicTimer *>(QLatin1String(t.name)), t.timer) << t.name;
        EXPECT_EQ(t.timer->property("interval").toInt(), t.interval) << t.name;
        EXPECT_EQ(t.timer->property("enabled").toBool(), t.enabled) << t.name;
    }

    // Places, frames and colours are the screenshots'.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(intro->findChild<QLabel *>(QStringLiteral("iconpic(%1)").arg(i)),
                  intro->suitPictures()[i])
            << i;
    }

    const struct
    {
        QPushButton *button;
        const char *name;
        const char *caption;
    } buttons[] = {{intro->newGameButton(), "Command1", "New Game"},
                   {intro->loadGameButton(), "Command2", "Load Game"}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(str(b.button->objectName()), b.name);
        EXPECT_EQ(str(b.button->text()), b.caption);
        // A push button with either flag set answers Return with a click when it has the focus.
        EXPECT_FALSE(b.button->isDefault()) << b.name;
        EXPECT_FALSE(b.button->autoDefault()) << b.name;
        // QApplication::font() gives the default for the button's class, so the button must not
        // take over a font from the window.
        EXPECT_EQ(b.button->font(), QApplication::font(b.button)) << b.name;
    }
    EXPECT_EQ(intro->newGameButton()->nextInFocusChain(), intro->loadGameButton());
}

// Where each label stands, and its colour and face, the screenshots pin (title-revealed.png).
TEST_F(TitleWindowTest, LabelsAreNamedInOrderAndShowPlainText)
{
    // Labels 2 to 6 together spell the title word, which is why a single tick shows all five.
    const char *texts[] = {"ZENTROVA", "Presents", "Tally",       "v",        "i",
                           "n",        "e",        "Created By:", "Velloquin"};
    for (int i = 0; i < 9; ++i) {
        const QLabel *label = intro->labels()[i];
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(intro->findChild<QLabel *>(QStringLiteral("Label(%1)").arg(i)), label);
        EXPECT_EQ(str(label->text()), texts[i]);
        // With the default, AutoText, Qt would guess from the text whether it is rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST_F(TitleWindowTest, RevealComesTickByTickAndEndsWithTheCredit)
{
    // Emitting the signal by hand runs the window's handlers at once, so the test does not depend
    // on the clock.
    emit intro->letterTimer()->tick();
    EXPECT_EQ(shown(), "100000000 0000 00");
    EXPECT_EQ(intro->nextLabel(), StoredValue::whole(1));
    emit intro->letterTimer()->tick();
    EXPECT_EQ(shown(), "110000000 0000 00");
    // The third tick shows the whole title at once and stops the letter timer.
    emit intro->letterTimer()->tick();
    // Two labels from the first two ticks and five from the third make seven; the two credit
    // labels stay hidden. The count still goes up by one a tick, not by one a label, and so ends
    // at 3.
    EXPECT_EQ(shown(), "111111100 0000 00");
    EXPECT_EQ(intro->nextLabel(), StoredValue::whole(3));
    EXPECT_EQ(timersOn(), "010");

    emit intro->creditTimer()->tick();
    // One credit tick shows the last two labels, the pictures and the buttons together, then hands
    // over from its own timer to the picture timer.
    EXPECT_EQ(shown(), AllShown);
    EXPECT_EQ(timersOn(), "001");
    // The pictures are still the built-in ones until the picture timer's first tick.
    EXPECT_TRUE(showsBuiltInPictures());
    EXPECT_EQ(services.pictureLoads(), 0);
    EXPECT_EQ(services.reseeds(), 0);
}

// The timers themselves, their intervals shortened twentyfold: they tick in the order of the
// reveal, the letter timer three times and the credit timer once, and the picture timer follows.
TEST_F(TitleWindowTest, RealTimersPlayTheRevealInOrder)
{
    std::vector<std::string> ticks;
    for (PeriodicTimer *timer :
         {intro->letterTimer(), intro->creditTimer(), intro->pictureTimer()}) {
        QObject::connect(timer, &PeriodicTimer::tick, timer,
                         [&ticks, timer] { ticks.push_back(str(timer->objectName())); });
        // 800, 3150 and 400 become 40, about 157 and 20, so the third letter tick, at 120, still
        // comes before the credit tick.
        timer->setProperty("interval", timer->interval() / 20);
    }
    std::vector<std::string> shownAtTicks;
    // Qt calls slots in the order they were connected. The window connected its own handler
    // earlier, so this one sees the state after the credit tick has done its work.
    QObject::connect(intro->creditTimer(), &PeriodicTimer::tick, intro.get(),
                     [&] { shownAtTicks.push_back(shown()); });

    QElapsedTimer clock;
    clock.start();
    // Each picture tick reseeds once, so two reseeds mean two picture ticks. The five seconds keep
    // a reveal that stalls from hanging the test.
    while (services.reseeds() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    // Three letter ticks, one credit tick and two picture ticks make six. There may be more
    // picture ticks, but fewer than six in all would put the range below out of bounds.
    ASSERT_GE(ticks.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(ticks.begin(), ticks.begin() + 6),
        (std::vector<std::string>{"Timer3", "Timer3", "Timer3", "Timer2", "Timer1", "Timer1"}));
    ASSERT_EQ(shownAtTicks.size(), 1u);
    EXPECT_EQ(shownAtTicks[0], AllShown);
    // Exact counts show that both timers stopped, although the loop ran on into the picture ticks.
    EXPECT_EQ(intro->letterTimer()->ticksDelivered(), 3u);
    EXPECT_EQ(intro->creditTimer()->ticksDelivered(), 1u);
    EXPECT_EQ(timersOn(), "001");
}

TEST_F(TitleWindowTest, PictureTimerLoadsTheTitleSuitFilesAndEndsOnTheLastPicture)
{
    intro->skip();
    // The first row covers the whole mapping: 1, 2, 3 and 4 give misc35, misc36, misc37 and
    // misc34. The second repeats a suit, as each box has a draw of its own and duplicates are
    // allowed.
    const struct
    {
        std::array<int, 4> suits;
        QStringList files;
    } ticks[] = {
        {{1, 2, 3, 4}, {"misc35.ICO", "misc36.ICO", "misc37.ICO", "misc34.ICO"}},
        {{4, 4, 2, 1}, {"misc34.ICO", "misc34.ICO", "misc36.ICO", "misc35.ICO"}},
    };
    int tick = 0;
    for (const auto &t : ticks) {
        ++tick;
        SCOPED_TRACE(tick);
        for (int suit : t.suits)
            services.queueDraws({drawFor(suit, 4)});
        // The list of loaded files grows over the whole test, so only the part added by this tick
        // is compared.
        const qsizetype loadsBefore = services.pictureFiles().size();
        emit intro->pictureTimer()->tick();

        EXPECT_EQ(services.reseeds(), tick);
        EXPECT_EQ(services.pictureFiles().mid(loadsBefore), t.files);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(imageOf(intro->suitPictures()[i]), imageOf(loadSuitPicture(t.files[i]))) << i;
            EXPECT_EQ(intro->suitPictures()[i]->size(), QSize(32, 32)) << i;
        }
        // The window icon follows the fourth box: misc34 after the first tick, misc35 after the
        // second.
        EXPECT_EQ(imageOf(intro->windowIcon()), imageOf(intro->suitPictures()[3]));
    }
}

TEST_F(TitleWindowTest, AScreenReaderReadsTheTitleAsOneWordAndThePicturesBySuit)
{
    intro->skip();
    // Nine labels give four names: the five pieces of the title are read as one, and so are the
    // two credit labels.
    EXPECT_EQ(str(namesOnView(intro.get()).join(QStringLiteral(" | "))),
              "ZENTROVA | Presents | Tallyvine | Created By: Velloquin | Hearts | Clubs | "
              "Spades | Diamonds | New Game | Load Game");
    // Each picture is named after the suit it shows, tick by tick.
    for (int suit : {3, 4, 1, 2})
        services.queueDraws({drawFor(suit, 4)});
    // These draws change the suit in every box, so a name left over from the built-in pictures
    // would be noticed.
    emit intro->pictureTimer()->tick();
    const char *names[] = {"Diamonds", "Hearts", "Clubs", "Spades"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(str(accessibleName(intro->suitPictures()[i])), names[i]) << i;
}

TEST_F(TitleWindowTest, EscapeSpaceOrAClickOnTheWindowSkipsTheReveal)
{
    const struct
    {
        const char *name;
        std::function<void()> act;
    } skips[] = {
        // Typed on the window, which passes them to whatever holds the keyboard focus.
        {"Escape", [this] { QTest::keyClick(intro->windowHandle(), Qt::Key_Escape); }},
        {"Space", [this] { QTest::keyClick(intro->windowHandle(), Qt::Key_Space); }},
        {"left button on the surface", [this] { releaseAt(QPoint(10, 10)); }},
        // A hidden label does not catch the click: the window's surface is there.
        {"right button where a hidden label lies",
         [this] { releaseAt(intro->labels()[1]->geometry().center(), Qt::RightButton); }},
    };
    for (const auto &skip : skips) {
        SCOPED_TRACE(skip.name);
        // Each way of skipping needs a title that has not been revealed yet. The actions look up
        // the window when they run, so they reach the new one.
        SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(intro.get()));
        // The skip starts from a partly shown title, with the count at 1, which must not move.
        emit intro->letterTimer()->tick(); // at about 800 ms
        skip.act();
        EXPECT_EQ(shown(), AllShown);
        EXPECT_EQ(timersOn(), "001");
        EXPECT_TRUE(showsBuiltInPictures());
        EXPECT_EQ(intro->nextLabel(), StoredValue::whole(1)) << "the letter timer's count stays";
    }
}

TEST_F(TitleWindowTest, OtherKeysAndClicksOnShownLabelsDoNotSkip)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro.get()));
    emit intro->letterTimer()->tick();
    QTest::keyClick(intro->windowHandle(), Qt::Key_A);
    QTest::keyClick(intro->windowHandle(), Qt::Key_Return);
    // A label that is shown takes the click itself, unlike the hidden one in the test above.
    releaseAt(intro->labels()[0]->geometry().center());
    EXPECT_EQ(shown(), "100000000 0000 00");
    EXPECT_EQ(timersOn(), "110");
}

TEST_F(TitleWindowTest, SkipAfterTheRevealChangesNothing)
{
    // The credit tick follows a single letter tick, so the count stands at 1 and any later step by
    // the skip would show.
    emit intro->letterTimer()->tick();
    emit intro->creditTimer()->tick();
    // Four draws of 2 put a spade in the first box, where the built-in picture is a heart. A skip
    // that put the built-in pictures back would change the image.
    services.queueDraws({drawFor(2, 4), drawFor(2, 4), drawFor(2, 4), drawFor(2, 4)});
    emit intro->pictureTimer()->tick();
    const QImage picture = imageOf(intro->suitPictures()[0]);

    QTest::keyClick(intro.get(), Qt::Key_Space);
    EXPECT_EQ(shown(), AllShown);
    EXPECT_EQ(timersOn(), "001");
    EXPECT_EQ(imageOf(intro->suitPictures()[0]), picture);
    EXPECT_EQ(intro->nextLabel(), StoredValue::whole(1));
}

TEST_F(TitleWindowTest, NewGameLoadsTheTableAsksTheNameAndStartsTheFirstHand)
{
    // A cancelled prompt is nullopt and an empty answer is an empty string; both end in the name
    // "Player".
    const struct
    {
        const char *name;
        std::optional<QString> answer;
        const char *playername;
    } answers[] = {{"a name", QStringLiteral("Ann"), "Ann"},
                   {"an empty answer", QString(), "Player"},
                   {"cancelled", std::nullopt, "Player"}};
    for (const auto &a : answers) {
        SCOPED_TRACE(a.name);
        // Both windows go before the services are replaced. SetUp() would leave the old table in
        // place, and the check below needs it to be null.
        intro.reset();
        table.reset();
        services = ScriptedServices();
        SetUp();
        intro->skip();

        // While the name prompt is open the table is loaded with 500 but not yet shown.
        std::string moneyAtPrompt;
        // Each flag starts as the opposite of what is expected, so the checks fail if the prompt
        // or the bid never comes up.
        bool tableShownAtPrompt = true;
        bool refreshOnAtPrompt = false;
        bool titleShownAtPrompt = false;
        bool picturesOnAtPrompt = true;
        // By the first bid the table is on view and the title gone.
        bool tableShownAtBid = false;
        bool titleShownAtBid = true;
        // The click returns only when the dialogs are done, so the states in between can be seen
        // only from here, while a dialog is open.
        services.whileOpen = [&](const ScriptedServices::Dialog &dialog) {
            if (dialog.title == QLatin1String("BID")) {
                tableShownAtBid = table && table->isVisible();
                titleShownAtBid = intro->isVisible();
            }
            // The bid dialog stops here, so it does not overwrite what was noted at the name
            // prompt.
            if (dialog.text != QLatin1String("Enter Your Name"))
                return;
            moneyAtPrompt = table ? str(table->moneyText()) : "no table";
            tableShownAtPrompt = table && table->isVisible();
            refreshOnAtPrompt = table && table->view().refreshTimer->isEnabled();
            titleShownAtPrompt = intro->isVisible();
            picturesOnAtPrompt = intro->pictureTimer()->isEnabled();
        };
        services.answerPrompt(a.answer);
        ASSERT_FALSE(table) << "the table is loaded by the button, not before";
        intro->newGameButton()->click();

        EXPECT_EQ(moneyAtPrompt, "500");
        EXPECT_FALSE(tableShownAtPrompt);
        EXPECT_TRUE(refreshOnAtPrompt);
        EXPECT_TRUE(titleShownAtPrompt);
        EXPECT_FALSE(picturesOnAtPrompt);
        EXPECT_TRUE(tableShownAtBid);
        EXPECT_FALSE(titleShownAtBid);

        ASSERT_TRUE(table);
        EXPECT_EQ(table->playerName(), StoredValue::text(QLatin1String(a.playername)));
        EXPECT_EQ(str(table->view().playerHandCaption->text()),
                  std::string(a.playername) + "'s Hand");
        EXPECT_TRUE(table->isVisible());
        EXPECT_TRUE(table->isMaximized());
        EXPECT_TRUE(intro->isHidden());
        EXPECT_EQ(timersOn(), "000");
        EXPECT_EQ(loadDialogShows, 0);

        // Exactly two dialogs, the name and then the bid; the entries below are read by index.
        ASSERT_EQ(services.log().size(), 2u);
        const auto &namePrompt = services.log()[0];
        EXPECT_EQ(namePrompt.kind, ScriptedServices::Kind::Prompt);
        EXPECT_EQ(str(namePrompt.text), "Enter Your Name");
        EXPECT_EQ(namePrompt.title, QString());
        EXPECT_EQ(namePrompt.defaultAnswer, QString());
        // The first hand asks for its bid: the table still holds the 500 it was given.
        const auto &bidPrompt = services.log()[1];
        EXPECT_EQ(str(bidPrompt.title), "BID");
        EXPECT_TRUE(bidPrompt.text.startsWith(QLatin1String("You have 500 dollars left.")));
    }
}

TEST_F(TitleWindowTest, NewGameStopsWhenTheProgramEndsDuringTheNamePrompt)
{
    intro->skip();
    // The program ends while the prompt is open, yet the prompt still returns "Ann". New Game
    // therefore has to check for the end after the prompt and drop the answer.
    services.whileOpen = [this](const ScriptedServices::Dialog &) { services.endProgram(); };
    services.answerPrompt(QStringLiteral("Ann"));
    intro->newGameButton()->click();

    ASSERT_TRUE(table);
    EXPECT_FALSE(table->isVisible());
    // The name is still unset, which is not the same as the stored "Player" that a cancelled
    // prompt leaves.
    EXPECT_EQ(table->playerName(), StoredValue());
    EXPECT_EQ(str(table->view().playerHandCaption->text()), "Player's Hand");
    EXPECT_EQ(services.log().size(), 1u) << "no bid is asked for";
}

TEST_F(TitleWindowTest, LoadGameShowsTheTableAsLoadedThenTheLoadDialog)
{
    intro->skip();
    intro->loadGameButton()->click();

    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(table->isMaximized());
    // Load Game leaves the table's own starting money; the 500 is given by New Game alone.
    EXPECT_EQ(str(table->moneyText()), "100");
    EXPECT_EQ(table->playerName(), StoredValue());
    EXPECT_FALSE(TableWindow::isShown(table->view().playerSlot[3]));
    EXPECT_TRUE(intro->isHidden());
    EXPECT_EQ(timersOn(), "000");
    EXPECT_EQ(loadDialogShows, 1);
    EXPECT_TRUE(titleHiddenAtLoadDialog);
    EXPECT_TRUE(tableShownAtLoadDialog);
    // The load dialog comes through the title's callback, so the services have no dialog text to
    // log.
    EXPECT_EQ(services.texts(), QStringList());
    EXPECT_FALSE(services.isEnding());
}

TEST_F(TitleWindowTest, ClosingTheShownTitleEndsTheProgramButLeavingItDoesNot)
{
    intro->loadGameButton()->click();
    EXPECT_FALSE(services.isEnding()) << "hiding the title is not closing it";
    intro->close();
    EXPECT_FALSE(services.isEnding());

    // A new title on the same services. They were not ending up to here, so the end seen below
    // comes from this close.
    SetUp();
    intro->close();
    EXPECT_TRUE(services.isEnding());
}

} // namespace
} // namespace tv::tests
