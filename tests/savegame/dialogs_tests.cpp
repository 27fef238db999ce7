// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dialogfixture.h"

#include "support/accessibletree.h"

#include "platform/menuwindow.h"

#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <array>
#include <vector>

namespace tv::tests {
namespace {

// Two records, the name and then the money. Each opens with a two-byte tag, low byte first: 8
// marks text, followed by a two-byte length and the characters, so both values here are three
// characters long.
const QByteArray AnnWith500 = savedGame(hex("0800 0300 416E6E"), hex("0800 0300 353030"));

// Layout --------------------------------------------------------------------------------------

// The next control that Tab moves to, past the inner parts of a list.
QWidget *nextTabStop(QWidget *control)
{
    // The focus chain also runs through widgets that Tab skips, such as the viewport and scroll
    // bars of a list, so the walk goes on until a widget's policy has the TabFocus bit. Coming
    // back to the start ends it, so a control with no other tab stop around it gets itself back.
    QWidget *next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Where each control stands, and the dialogs' colours and fonts, the screenshots pin (save.png,
// load.png); these are what a picture does not show.
TEST_F(SaveLoadTest, EachDialogIsNamedAndTabbedAsDesigned)
{
    struct Design
    {
        FileChoiceDialog::Mode mode;
        const char *objectName;
        const char *title;
        // Save is a fixed tool window without minimize and maximize buttons; Load a dialog of
        // the table's with an ordinary window's buttons, so that the window manager knows it
        // belongs to the table. Both keep their size, so that a tiling desktop does not stretch
        // them.
        bool fixedToolWindow;
        // In tab order: the folders, the files, the name box, the action button, Cancel.
        std::array<const char *, 5> tabOrder;
        const char *actionText;
    };
    const Design designs[] = {
        {FileChoiceDialog::Mode::Save,
         "saveit",
         "Save",
         true,
         {"Dir1", "File1", "savefile", "command", "Command2"},
         "Save"},
        {FileChoiceDialog::Mode::Load,
         "loadit",
         "Load",
         false,
         {"Dir1", "File1", "loadfile", "Command1", "Command2"},
         "Load"},
    };
    for (const Design &design : designs) {
        SCOPED_TRACE(design.objectName);
        FileChoiceDialog &dialog =
            design.mode == FileChoiceDialog::Mode::Save ? saveDialog() : loadDialog();
        EXPECT_EQ(dialog.objectName(), QLatin1String(design.objectName));
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(design.title));
        EXPECT_EQ(dialog.windowType(), design.fixedToolWindow ? Qt::Tool : Qt::Dialog);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        EXPECT_EQ(dialog.windowFlags() & minMax,
                  design.fixedToolWindow ? Qt::WindowFlags() : minMax);
        std::vector<QWidget *> chain;
        for (const char *name : design.tabOrder) {
            auto *control = dialog.findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            chain.push_back(control);
        }
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            EXPECT_EQ(nextTabStop(chain[i]), chain[i + 1]) << design.tabOrder[i];
        EXPECT_EQ(dialog.actionButton()->text(), QLatin1String(design.actionText));
        EXPECT_EQ(dialog.cancelButton()->text(), QLatin1String("Cancel"));
        // Both start on the saved games of the working directory.
        EXPECT_EQ(dialog.nameBox()->text(), QLatin1String("*.sve"));
        EXPECT_EQ(dialog.fileList()->pattern(), QLatin1String("*.sve"));
        EXPECT_EQ(dialog.fileList()->directory(), QDir::currentPath());
        EXPECT_EQ(dialog.directoryList()->path(), QDir::currentPath());
    }
}

TEST_F(SaveLoadTest, AScreenReaderFindsTheNameBoxAndBothListsByName)
{
    FileChoiceDialog &save = saveDialog();
    FileChoiceDialog &load = loadDialog();
    // Both dialogs are open together, and the same three names are expected in each.
    const struct
    {
        QWidget *control;
        const char *name;
    } controls[] = {{save.nameBox(), "File name"},     {save.directoryList(), "Folders"},
                    {save.fileList(), "Files"},        {load.nameBox(), "File name"},
                    {load.directoryList(), "Folders"}, {load.fileList(), "Files"}};
    for (const auto &c : controls)
        EXPECT_EQ(accessibleName(c.control), QLatin1String(c.name))
            << c.control->objectName().toStdString();
    // The name box still gives what is typed in it as its text.
    EXPECT_EQ(accessible(save.nameBox())->text(QAccessible::Value), QLatin1String("*.sve"));
}

// The folders a screen reader says open are the chain down to the current one, which says it is
// the current folder; the subfolders below it are closed.
TEST_F(SaveLoadTest, TheFolderTreeSaysWhichFoldersAreOpenAndWhichIsCurrent)
{
    QTemporaryDir here;
    // The folder inside games gives it something to open, so finding it closed below says more
    // than it would of an empty folder.
    ASSERT_TRUE(QDir(here.path()).mkpath(QStringLiteral("games/old")));
    DirectoryList &tree = *saveDialog().directoryList();
    tree.setPath(here.path());
    QTreeWidgetItem *current = tree.currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->data(0, Qt::AccessibleDescriptionRole).toString(),
              QLatin1String("current folder"));
    // Climbs from the current folder through its parents until parent() gives null at the top, so
    // the current folder itself must be open as well.
    for (QTreeWidgetItem *open = current; open; open = open->parent()) {
        SCOPED_TRACE(open->text(0).toStdString());
        EXPECT_TRUE(open->isExpanded());
    }
    // Must stop the test on failure, as child(0) below would be null without a child.
    ASSERT_EQ(current->childCount(), 1);
    EXPECT_EQ(current->child(0)->text(0), QLatin1String("games"));
    EXPECT_FALSE(current->child(0)->isExpanded());
    // The description has to be absent, not merely different, so that one folder alone is
    // announced as current.
    EXPECT_TRUE(current->child(0)->data(0, Qt::AccessibleDescriptionRole).isNull());
}

// A style may draw the items of a list without the focus in its inactive text, which a dark
// theme dims (Adwaita-Dark: #919190 for #eeeeec): both lists read in the theme's own text
// colour whichever has the focus.
TEST_F(SaveLoadTest, AListWithoutTheFocusReadsInTheThemesTextColour)
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Active, QPalette::Text, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Inactive, QPalette::Text, QColor(0x91, 0x91, 0x90));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    QApplication::setPalette(dark);
    for (FileChoiceDialog *dialog : {&saveDialog(), &loadDialog()}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        for (QWidget *list :
             std::initializer_list<QWidget *>{dialog->directoryList(), dialog->fileList()}) {
            EXPECT_EQ(list->palette().color(QPalette::Inactive, QPalette::Text).name(),
                      QLatin1String("#eeeeec"))
                << list->objectName().toStdString();
            EXPECT_EQ(list->palette().color(QPalette::Base).name(), QLatin1String("#2d2d2d"));
        }
    }
    QApplication::setPalette(before);
}

// A link to a folder is a folder to open; a link to a device or to nothing is none.
TEST_F(SaveLoadTest, OnlyFoldersAndLinksToFoldersAreListedAsFolders)
{
    QTemporaryDir here;
    const QDir dir(here.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("games")));
    ASSERT_TRUE(QFile::link(QStringLiteral("games"), dir.filePath(QStringLiteral("to games"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device"))));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("broken"))));
    DirectoryList &tree = *saveDialog().directoryList();
    tree.setPath(here.path());
    QStringList listed;
    for (int i = 0; i < tree.currentItem()->childCount(); ++i)
        listed << tree.currentItem()->child(i)->text(0);
    EXPECT_EQ(listed, QStringList({"games", "to games"}));
}

// Saving --------------------------------------------------------------------------------------

TEST_F(SaveLoadTest, SaveThenLoadBringsTheGameBack)
{
    table->setPlayerName(StoredValue::text("Ann"));
    table->setMoney(484.5);
    FileChoiceDialog &save = saveDialog();
    // The name is typed without an ending; the dialog adds .sve and puts the full name back into
    // the box.
    typeAndClick(save.nameBox(), save.actionButton(), "ann");
    EXPECT_EQ(save.nameBox()->text(), QLatin1String("ann.sve"));
    EXPECT_FALSE(save.isVisible());
    // The money is written as text: length 5, then the characters of 484.5.
    EXPECT_EQ(contents(path("ann.sve")),
              savedGame(hex("0800 0300 416E6E"), hex("0800 0500 3438342E35")));
    EXPECT_EQ(services.texts(), QStringList());

    // Another game meanwhile; then the saved one is loaded again and a hand is dealt.
    table->setPlayerName(StoredValue::text("Bo"));
    // With 20 left on the table a bid of 10 would show 10, so the 474.5 expected below can come
    // from the file alone.
    table->setMoney(20);
    FileChoiceDialog &load = loadDialog();
    // The file was written a moment ago, so the list must have read the folder after that.
    EXPECT_TRUE(load.fileList()->names().contains(QLatin1String("ann.sve")))
        << load.fileList()->names().join(u' ').toStdString();
    bool shownDuringWelcome = false;
    // Runs while a scripted dialog is open, the one moment when the load window can be seen behind
    // it. The "or" keeps an early true if later dialogs find the window hidden.
    services.whileOpen = [&](const ScriptedServices::Dialog &) {
        shownDuringWelcome = shownDuringWelcome || load.isVisible();
    };
    // The bid and the cards have to be queued before the click, because welcome, bid and deal have
    // all run by the time typeAndClick returns.
    services.answerPrompt("10");
    services.queueDraws(dealOf({2, 3, 4, 5, 6}, {7, 8, 9, 10, 2}));
    typeAndClick(load.nameBox(), load.actionButton(), "ann.sve");

    EXPECT_EQ(services.texts().front(), QLatin1String("Welcome back Ann"));
    EXPECT_TRUE(shownDuringWelcome);
    EXPECT_EQ(table->playerName(), StoredValue::text("Ann"));
    // Loading records the full path, not the bare name typed in the box.
    EXPECT_EQ(table->savedGameFile(), StoredValue::text(path("ann.sve")));
    EXPECT_EQ(text(table->view().playerHandCaption), QLatin1String("Ann's Hand"));
    // The loaded 484.5 less the bid of 10.
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("474.5"));
    EXPECT_FALSE(load.isVisible());
}

TEST_F(SaveLoadTest, EnterInTheNameBoxDoesWhatTheButtonDoes)
{
    FileChoiceDialog &save = saveDialog();
    save.nameBox()->setText("viakey");
    // Goes straight to the name box without a click on the button, so the save can come from the
    // key alone.
    QTest::keyClick(save.nameBox(), Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(path("viakey.sve")));
    EXPECT_FALSE(save.isVisible());

    FileChoiceDialog &load = loadDialog();
    load.nameBox()->setText("*.txt");
    QTest::keyClick(load.nameBox(), Qt::Key_Return);
    // Enter on a pattern filters and leaves the window open, while Enter on a name above saved and
    // hid it.
    EXPECT_EQ(load.fileList()->pattern(), QLatin1String("*.txt"));
    EXPECT_TRUE(load.isVisible());
}

TEST_F(SaveLoadTest, SaveBeforeAnyGameHoldsNothingAndTheLoadedMoney)
{
    FileChoiceDialog &save = saveDialog();
    typeAndClick(save.nameBox(), save.actionButton(), "first");
    EXPECT_EQ(save.nameBox()->text(), QLatin1String("first.sve"));
    // A tag of 0 with nothing after it stands for a name not yet set; the money is the text 100.
    EXPECT_EQ(contents(path("first.sve")), savedGame(hex("0000"), hex("0800 0300 313030")));
    // Saving does not make the new file the table's saved game; in these tests that path is filled
    // by loading.
    EXPECT_FALSE(table->savedGameFile().toText().size());

    // The next showing lists it, and keeps the name, folder and pattern of the last one.
    save.show();
    EXPECT_EQ(save.nameBox()->text(), QLatin1String("first.sve"));
    // The file did not exist when the dialog was first shown, so show() has to read the folder
    // again.
    EXPECT_TRUE(save.fileList()->names().contains(QLatin1String("first.sve")))
        << save.fileList()->names().join(u' ').toStdString();
}

TEST_F(SaveLoadTest, APatternFiltersTheListAndSavesNothing)
{
    put(path("a.txt"), "x");
    put(path("b.sve"), AnnWith500);
    FileChoiceDialog &save = saveDialog();
    EXPECT_EQ(save.fileList()->names(), QStringList{"b.sve"});
    // The first pattern is the one already in force and the second changes it; neither may be
    // taken for a file name.
    for (const char *pattern : {"*.sve", "*.txt"})
        typeAndClick(save.nameBox(), save.actionButton(), pattern);
    EXPECT_EQ(save.fileList()->names(), QStringList{"a.txt"});
    EXPECT_EQ(save.nameBox()->text(), QLatin1String("*.txt"));
    EXPECT_TRUE(save.isVisible());
    // Still the two files put there above. An asterisk is allowed in a Unix file name, so a
    // pattern saved by mistake would show up in this count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(services.texts(), QStringList());
}

// An emptied or blank name box is a bad name, as one with two dots is: no hidden ".sve" is
// written, and the next such save would not overwrite it unseen.
TEST_F(SaveLoadTest, AnEmptyOrBlankNameIsABadNameAndSavesNothing)
{
    FileChoiceDialog &save = saveDialog();
    // Nothing, blanks, an ending without a name, and two dots.
    for (const char *name : {"", "   ", ".sve", "a.b.c"}) {
        SCOPED_TRACE(name);
        // Without this the messages of earlier names would add up, and the comparison with a
        // single message would fail from the second name on.
        services.clearLog();
        typeAndClick(save.nameBox(), save.actionButton(), name);
        EXPECT_EQ(services.texts(), QStringList{QStringLiteral("Invalid File Name")});
        // The rejected text stays as typed, with no .sve added, so the player can correct it.
        EXPECT_EQ(save.nameBox()->text(), QLatin1String(name));
        EXPECT_TRUE(save.isVisible());
    }
    // QDir leaves out names that begin with a dot unless Hidden is given, and a stray ".sve" is
    // just what is looked for.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Loading -------------------------------------------------------------------------------------

TEST_F(SaveLoadTest, LoadPutsEachKindOfValueOnTheTable)
{
    const struct
    {
        QByteArray bytes;
        StoredValue name;
        const char *money;
        const char *welcome;
    } cases[] = {
        {savedGame(hex("0800 0300 416E6E"), hex("0200 F401 3030")), StoredValue::text("Ann"), "500",
         "Welcome back Ann"},
        {savedGame(hex("0200 0700"), hex("0800 0300 3132 35")), StoredValue::whole(7), "125",
         "Welcome back 7"},
        {savedGame(hex("0000"), hex("0800 0100 30")), StoredValue(), "0", "Welcome back "},
    };
    FileChoiceDialog &load = loadDialog();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.welcome);
        put(path("kind.sve"), c.bytes);
        services.clearLog();
        services.resume();
        // The bid prompt finds no answer, which ends the chain with the loaded money on view;
        // money that reads below 10 goes to the question of lose instead, unanswered too.
        typeAndClick(load.nameBox(), load.actionButton(), "kind");
        EXPECT_EQ(table->playerName(), c.name) << c.welcome;
        EXPECT_EQ(text(table->view().moneyLabel), QLatin1String(c.money));
        EXPECT_EQ(services.texts().front(), QLatin1String(c.welcome));
        EXPECT_TRUE(load.isVisible()) << "hidden although the program was ending";
    }
}

TEST_F(SaveLoadTest, AFileInAnotherFolderIsTheOneWrittenAndRead)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("other"));
    // Same file name but another player and other money, so reading the wrong folder would show at
    // once.
    put(path("game.sve"), savedGame(hex("0800 0200 4A6F"), hex("0800 0200 3939")));
    put(path("other/game.sve"), AnnWith500);
    const QByteArray workingCopy = contents(path("game.sve"));

    FileChoiceDialog &load = loadDialog();
    enterFolder(load.directoryList(), "other");
    ASSERT_EQ(load.directoryList()->path(), path("other"));
    EXPECT_EQ(load.fileList()->directory(), path("other"));
    clickFile(load.fileList(), "game.sve");
    // The box holds the bare name; the folder comes from the list, as the path checked below
    // shows.
    EXPECT_EQ(load.nameBox()->text(), QLatin1String("game.sve"));
    services.answerPrompt("10");
    QTest::mouseClick(load.actionButton(), Qt::LeftButton);
    EXPECT_EQ(table->playerName(), StoredValue::text("Ann"));
    EXPECT_EQ(table->savedGameFile(), StoredValue::text(path("other/game.sve")));

    // One digit shorter than the 500 in the file, so that the write leaves a byte of the old money
    // behind.
    table->setMoney(77);
    FileChoiceDialog &save = saveDialog();
    enterFolder(save.directoryList(), "other");
    clickFile(save.fileList(), "game.sve");
    QTest::mouseClick(save.actionButton(), Qt::LeftButton);
    // Saving writes over the old bytes without clearing the rest. The record held the length 3 and
    // 35 30 30; now it holds the length 2 and 37 37, and the last 30 remains from before.
    EXPECT_EQ(contents(path("other/game.sve")),
              savedGame(hex("0800 0300 416E6E"), hex("0800 0200 3737 30")));
    EXPECT_EQ(contents(path("game.sve")), workingCopy);

    // And back up to the working directory through its own entry.
    enterFolder(save.directoryList(), QDir(folder.path()).dirName());
    EXPECT_EQ(save.fileList()->directory(), QDir::cleanPath(folder.path()));
}

TEST_F(SaveLoadTest, LoadingMoneyFiveGoesFromWelcomeToLoseWhichRewritesThatFile)
{
    // The money is the text 5, below the 10 that the bid needs.
    const QByteArray five = savedGame(hex("0800 0300 416E6E"), hex("0800 0100 35"));
    put(path("poor.sve"), five);
    // Has to be set before the click, as the question comes up while the load is still running.
    // Answering no ends the program.
    services.answerQuestion(false);
    FileChoiceDialog &load = loadDialog();
    typeAndClick(load.nameBox(), load.actionButton(), "poor");

    // The exact list also shows that no bid prompt came between the two.
    EXPECT_EQ(services.texts(), (QStringList{"Welcome back Ann", LoseQuestion}));
    EXPECT_TRUE(services.ended());
    // Record 1 as it was, record 2 the whole number 500.
    EXPECT_EQ(contents(path("poor.sve")), five.left(128) + hex("0200 F401 35"));
    EXPECT_TRUE(load.isVisible());
}

// Showing and closing -------------------------------------------------------------------------

TEST_F(SaveLoadTest, CancelHidesAndTheCloseBoxRemovesTheDialog)
{
    FileChoiceDialog &load = loadDialog();
    load.nameBox()->setText("*.txt");
    QTest::mouseClick(load.nameBox(), Qt::LeftButton);
    QTest::keyClick(load.nameBox(), Qt::Key_Return);
    QTest::mouseClick(load.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(load.isVisible());
    EXPECT_EQ(services.texts(), QStringList());

    // Shown again it keeps its name and pattern, and lists a game saved meanwhile.
    put(path("new.txt"), AnnWith500);
    load.show();
    EXPECT_EQ(load.nameBox()->text(), QLatin1String("*.txt"));
    EXPECT_EQ(load.fileList()->names(), QStringList{"new.txt"});

    // The close box removes it, as the program shows it (a MenuWindow); the next opening starts
    // afresh.
    MenuWindow shownFromTheMenu([this] { return &loadDialog(); }, {});
    shownFromTheMenu.show();
    load.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loadit.isNull());
    shownFromTheMenu.show();
    ASSERT_NE(shownFromTheMenu.window(), nullptr);
    EXPECT_EQ(loadDialog().nameBox()->text(), QLatin1String("*.sve"));
}

} // namespace
} // namespace tv::tests
