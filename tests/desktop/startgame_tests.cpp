// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game named on the command line opens at the table as the Load dialog opens it, or is
// refused with the Load dialog's message, and then the title screen shows.

#include "platform/scriptedservices.h"
#include "program.h"
#include "support/helpers.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tv {
namespace {

using tests::contents;
using tests::hex;
using tests::put;
using tests::savedGame;

const QByteArray AnnWith300 = savedGame(hex("0800 0300 416E6E"), hex("0800 0300 333030"));

QWidget *shownWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Runs the program in a folder of its own, so that a name relative to it can be given.
class StartWithASavedGame : public ::testing::Test
{
protected:
    StartWithASavedGame()
    {
        QDir::setCurrent(folder.path());
        auto owned = std::make_unique<ScriptedServices>();
        services = owned.get();
        program = std::make_unique<Program>(std::move(owned));
    }
    ~StartWithASavedGame() override
    {
        program.reset();
        QDir::setCurrent(m_was);
    }

    QString m_was = QDir::currentPath();
    QTemporaryDir folder;
    ScriptedServices *services = nullptr;
    std::unique_ptr<Program> program;
};

TEST_F(StartWithASavedGame, OpensAtTheTableAsTheLoadDialogDoes)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("games")));
    const QString file = folder.filePath(QStringLiteral("games/ann.sve"));
    put(file, AnnWith300 + "tail");
    const QDateTime written = QFileInfo(file).lastModified();
    services->answerPrompt(QStringLiteral("25"));

    program->start(QStringLiteral("games/ann.sve"));

    EXPECT_EQ(services->texts().value(0), QLatin1String("Welcome back Ann"));
    ASSERT_EQ(services->log().size(), 2u);
    EXPECT_EQ(services->log()[1].title, QLatin1String("BID"));
    TableWindow &table = program->table();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(shownWindow("intro"), nullptr);
    EXPECT_EQ(table.playerName(), StoredValue::text(QStringLiteral("Ann")));
    EXPECT_EQ(table.moneyText(), QLatin1String("275"));
    // The file a later loss writes 500 into is the one named, from the folder it was named in.
    EXPECT_EQ(table.savedGameFile().toText(), QFileInfo(file).absoluteFilePath());
    // Opening changes nothing in the file.
    EXPECT_EQ(contents(file), AnnWith300 + "tail");
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}

TEST_F(StartWithASavedGame, AFileThatDoesNotLoadIsToldAndTheTitleFollows)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.sve")));
    put(folder.filePath(QStringLiteral("short.sve")), hex("0800 0300 416E"));
    put(folder.filePath(QStringLiteral("tag.sve")), savedGame(hex("0300"), hex("0000")));
    const struct
    {
        const char *name;
        const char *says;
    } cases[] = {
        {"missing.sve", "does not exist"},
        {"short.sve", "too short"},
        {"tag.sve", "tag 3"},
        {"folder.sve", "not an ordinary file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(QLatin1String(c.name));
        const QByteArray before = contents(file);
        auto owned = std::make_unique<ScriptedServices>();
        ScriptedServices &log = *owned;
        Program started(std::move(owned));
        started.start(QLatin1String(c.name));
        ASSERT_EQ(log.log().size(), 1u);
        const QString message = log.log()[0].text;
        EXPECT_TRUE(message.startsWith(QLatin1String("The game was not loaded.\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        EXPECT_NE(shownWindow("intro"), nullptr);
        EXPECT_FALSE(started.isTableLoaded() && started.table().isVisible());
        EXPECT_EQ(contents(file), before);
        EXPECT_EQ(QFileInfo::exists(file), !before.isEmpty() || QFileInfo(file).isDir());
    }
}

} // namespace
} // namespace tv
