// SPDX-License-Identifier: GPL-3.0-or-later
// Bad saved games, file faults and names at the edges, through the real Save and Load dialogs.
// For each case: a clear message or the rule the game gives, nothing on the table changed by a
// failed load, nothing written by a failed save, and no file but the named one ever touched.

#include "support/dialogfixture.h"

#include <QDirIterator>
#include <QProcess>
#include <map>

namespace tv::tests {
namespace {

const QByteArray AnnWith300 = savedGame(hex("0800 0300 416E6E"), hex("0800 0300 333030"));

class BadFilesTest : public SaveLoadTest
{
protected:
    // Every file below the folder with its bytes: what "nothing else touched" is checked against.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder.path(),
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                            QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QFileInfo info(file);
            // A link is not followed: the link to /dev/full would read without end.
            if (info.isSymLink())
                files[file] = "<link to " + info.symLinkTarget().toUtf8() + ">";
            else
                files[file] = info.isDir() ? QByteArray("<dir>") : contents(file);
        }
        return files;
    }

    void load(const QString &name)
    {
        typeAndClick(loadDialog().nameBox(), loadDialog().actionButton(), name);
    }

    void save(const QString &name)
    {
        typeAndClick(saveDialog().nameBox(), saveDialog().actionButton(), name);
    }

    // The last dialog's text, or nothing.
    QString lastMessage() const
    {
        return services.log().empty() ? QString() : services.log().back().text;
    }
};

// What lies at the name a bad load is given.
enum class Lying { Bytes, Nothing, Folder, LinkLoop };

struct BadLoad
{
    const char *name;
    Lying lying;
    QByteArray bytes;
    const char *says;
    const char *box = "case"; // what is typed; the file is that name with ".sve"
};

TEST_F(BadFilesTest, BadSavedGamesAreRefusedAndChangeNothing)
{
    const QString InvalidName = QStringLiteral("Invalid File Name");
    const BadLoad cases[] = {
        {"missing", Lying::Nothing, {}, "does not exist"},
        {"missing, typed with its ending", Lying::Nothing, {}, "does not exist", "absent.sve"},
        {"empty", Lying::Bytes, QByteArray(), "too short"},
        {"1 byte", Lying::Bytes, hex("08"), "too short"},
        {"3 bytes", Lying::Bytes, hex("080003"), "too short"},
        {"7 bytes, typed with its ending", Lying::Bytes, hex("0800 0300 416E6E"), "too short",
         "short.sve"},
        {"127 bytes", Lying::Bytes, hex("0800 0300 416E6E") + QByteArray(120, '\0'), "too short"},
        {"129 bytes", Lying::Bytes, AnnWith300.left(129), "too short"},
        {"131 bytes", Lying::Bytes, AnnWith300.left(131), "too short"},
        {"bad tag in record 1", Lying::Bytes, savedGame(hex("0300 0000"), hex("0800 0300 333030")),
         "tag 3"},
        {"bad tag in record 2", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("1100 0300")),
         "tag 17"},
        {"tag 5 in record 2", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0500 0000")),
         "tag 5"},
        {"length past the record", Lying::Bytes, hex("0800 7D00") + QByteArray(300, 'x'), "125"},
        {"a length of 255", Lying::Bytes, hex("0800 FF00") + QByteArray(300, 'x'), "runs past"},
        {"negative length", Lying::Bytes, hex("0800 FFFF") + QByteArray(300, 'x'), "runs past"},
        {"huge length", Lying::Bytes, hex("0800 FF7F") + QByteArray(40000, 'x'), "runs past"},
        // Money that is no amount the game writes would read as 0 and lead on to the rewrite of
        // the out-of-money step: the file is refused as it stands.
        {"money 1,000", Lying::Bytes,
         savedGame(hex("0800 0300 416E6E"), hex("0800 0500 312C303030")), "no amount"},
        {"money +500", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0800 0400 2B353030")),
         "no amount"},
        {"money nan", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0800 0300 6E616E")),
         "no amount"},
        {"money abc", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0800 0300 616263")),
         "no amount"},
        {"money the empty text", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0800 0000")),
         "no amount"},
        {"money nothing", Lying::Bytes, savedGame(hex("0800 0300 416E6E"), hex("0000")),
         "no amount"},
        {"a suit picture", Lying::Bytes, contents(QStringLiteral(TALLYVINE_RUN_DIR "/misc34.ICO")),
         "no amount", "misc34.ICO"},
        {"a link that leads round to itself", Lying::LinkLoop, {}, "loop"},
        {"a name longer than the system allows",
         Lying::Nothing,
         {},
         "longer than the system",
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"a directory", Lying::Folder, {}, "not loaded"},
        {"a directory, typed with its ending",
         Lying::Folder,
         {},
         "The game was not loaded.",
         "folder.sve"},
        {"a name of two dots", Lying::Nothing, {}, "Invalid File Name", "my.game.sve"},
    };
    // A game in play, loaded earlier, which a failed load must leave as it is. Its bid prompt
    // finds no answer, which leaves the loaded money on view.
    table->loadGame(path(QStringLiteral("earlier.sve")), StoredValue::text(QStringLiteral("Bea")),
                    QStringLiteral("480"));
    services.resume();
    for (const auto &c : cases) {
        QString name = QString::fromLatin1(c.box);
        if (!name.contains(QLatin1Char('.')))
            name += QLatin1String(".sve");
        const QString file = path(name);
        QFile::remove(file);
        QDir(folder.path()).rmdir(name);
        if (c.lying == Lying::Folder) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(name)) << c.name;
        } else if (c.lying == Lying::Bytes) {
            put(file, c.bytes);
        } else if (c.lying == Lying::LinkLoop) {
            ASSERT_TRUE(QFile::link(file, file)) << c.name;
        }
        const auto before = snapshot();
        const auto state = tableState();
        services.clearLog();
        load(QString::fromLatin1(c.box));
        EXPECT_TRUE(lastMessage().contains(QLatin1String(c.says)))
            << c.name << ": " << lastMessage().toStdString();
        // A name the box refuses is no file to load; every other refusal says it loaded nothing.
        if (QLatin1String(c.says) != InvalidName) {
            EXPECT_TRUE(lastMessage().contains(QLatin1String("not loaded")))
                << c.name << ": " << lastMessage().toStdString();
        }
        EXPECT_EQ(services.log().size(), 1u) << c.name; // no welcome, no bid prompt
        EXPECT_EQ(tableState(), state) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
        EXPECT_TRUE(loadDialog().isVisible()) << c.name;
    }
}

TEST_F(BadFilesTest, AFileChangedBetweenTwoLoadsIsReadAfresh)
{
    const QString file = path(QStringLiteral("game.sve"));
    put(file, AnnWith300);
    services.answerPrompt(QStringLiteral("10"));
    load(QStringLiteral("game.sve"));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("290"));

    put(file, savedGame(hex("0800 0200 4A6F"), hex("0800 0300 373030")));
    services.answerPrompt(QStringLiteral("10"));
    load(QStringLiteral("game.sve"));
    EXPECT_EQ(table->playerName(), StoredValue::text(QStringLiteral("Jo")));
    EXPECT_EQ(text(table->view().moneyLabel), QLatin1String("690"));

    // Cut short meanwhile: refused, and the table keeps the game it has.
    put(file, hex("0800"));
    const auto state = tableState();
    load(QStringLiteral("game.sve"));
    EXPECT_TRUE(lastMessage().contains(QLatin1String("too short"))) << lastMessage().toStdString();
    EXPECT_EQ(tableState(), state);
}

TEST_F(BadFilesTest, FailedSavesWriteNothingAndKeepTheDialog)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.sve")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path(QStringLiteral("full.sve"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop.sve")), path(QStringLiteral("loop.sve"))));
    const QString ann = QStringLiteral("Ann");
    struct Case
    {
        const char *box;
        QString name;
        const char *says;
    };
    std::vector<Case> cases = {
        {"dir", ann, "The game was not saved."},
        {"full", ann, "No space"},
        {"nowhere/game", ann, "The game was not saved."},
        {"my.game.sve", ann, "Invalid File Name"},
        {"..\\game", ann, "Invalid File Name"},
        {"long", QString(125, QLatin1Char('n')), "The game was not saved."},
        {"loop", ann, "loop"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         ann, "longer than the system"},
    };
    // A folder the system refuses to write in; as root, permissions do not hold, so the folder
    // is made immutable instead where the file system allows it.
    const QString locked = path(QStringLiteral("locked"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    bool writable = false;
    {
        QFile probe(locked + QStringLiteral("/probe"));
        writable = probe.open(QIODevice::WriteOnly);
        probe.remove();
    }
    const bool lockedHolds = !writable || QProcess::execute(QStringLiteral("chattr"),
                                                            {QStringLiteral("+i"), locked}) == 0;
    if (lockedHolds)
        cases.push_back({"locked/game", ann, "The game was not saved."});

    for (const auto &c : cases) {
        const auto before = snapshot();
        table->setPlayerName(StoredValue::text(c.name));
        services.clearLog();
        save(QString::fromLatin1(c.box));
        EXPECT_EQ(services.log().size(), 1u) << c.box;
        EXPECT_TRUE(lastMessage().contains(QLatin1String(c.says)))
            << c.box << ": " << lastMessage().toStdString();
        EXPECT_TRUE(saveDialog().isVisible()) << c.box;
        EXPECT_EQ(snapshot(), before) << c.box;
    }
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!lockedHolds)
        std::printf("note: no way to lock a folder here; the unwritable folder case was skipped\n");
}

struct NameCase
{
    const char *what;
    QString name;     // the player's name
    QString box;      // the name box
    QString file;     // the file written, relative to the folder; empty: nothing written
    QString readBack; // the name a load gives back
};

TEST_F(BadFilesTest, NamesAtTheEdges)
{
    const QString b124(124, u'b');
    const NameCase cases[] = {
        {"a 124-byte name", b124, QStringLiteral("n124"), QStringLiteral("n124.sve"), b124},
        {"a 125-byte name", QString(125, u'c'), QStringLiteral("n125"), {}, {}},
        {"characters the code page lacks", QStringLiteral("Zoë Ωmega 😀"), QStringLiteral("zoe"),
         QStringLiteral("zoe.sve"), QStringLiteral("Zoë ?mega ?")},
        {"control characters and a newline", QStringLiteral("A\nB\tC\x01"), QStringLiteral("ctl"),
         QStringLiteral("ctl.sve"), QStringLiteral("A\nB\tC\x01")},
        {"only spaces", QStringLiteral("   "), QStringLiteral("spaces"),
         QStringLiteral("spaces.sve"), QStringLiteral("   ")},
        {"a 20-character box", QStringLiteral("Ann"), QStringLiteral("abcdefghijklmnopqrst"),
         QStringLiteral("abcdefghijklmnopqrst.sve"), QStringLiteral("Ann")},
        {"a 21-character box", QStringLiteral("Ann"), QStringLiteral("abcdefghijklmnopqrstu"),
         QStringLiteral("abcdefghijklmnopqrstu.sve"), QStringLiteral("Ann")},
        {"a slash into a subfolder", QStringLiteral("Ann"), QStringLiteral("sub/game"),
         QStringLiteral("sub/game.sve"), QStringLiteral("Ann")},
        {"a backslash, a plain character here", QStringLiteral("Ann"), QStringLiteral("a\\b"),
         QStringLiteral("a\\b.sve"), QStringLiteral("Ann")},
        {"a name with a slash", QStringLiteral("A/B\\C"), QStringLiteral("slashes"),
         QStringLiteral("slashes.sve"), QStringLiteral("A/B\\C")},
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    for (const auto &c : cases) {
        const auto before = snapshot();
        table->setPlayerName(StoredValue::text(c.name));
        services.clearLog();
        save(c.box);
        auto after = snapshot();
        if (c.file.isEmpty()) {
            EXPECT_TRUE(lastMessage().contains(QLatin1String("not saved"))) << c.what;
            EXPECT_EQ(after, before) << c.what;
            continue;
        }
        EXPECT_TRUE(services.log().empty()) << c.what << ": " << lastMessage().toStdString();
        // Exactly the named file is new.
        after.erase(path(c.file));
        EXPECT_EQ(after, before) << c.what;

        services.answerPrompt(QStringLiteral("10"));
        load(c.file);
        EXPECT_EQ(table->playerName(), StoredValue::text(c.readBack)) << c.what;
        EXPECT_EQ(table->savedGameFile(), StoredValue::text(path(c.file))) << c.what;
    }
}

TEST_F(BadFilesTest, ANameBoxOutsideTheFolderWritesThatFileAlone)
{
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("away.sve"));
    const auto before = snapshot();
    save(target.left(target.size() - 4)); // without ".sve": one dot is appended
    EXPECT_TRUE(services.log().empty()) << lastMessage().toStdString();
    EXPECT_EQ(contents(target).left(2), hex("0000"));
    EXPECT_EQ(snapshot(), before);
    // Two dots, as a way up would need, are refused.
    save(QStringLiteral("../away"));
    EXPECT_EQ(lastMessage(), QLatin1String("Invalid File Name"));
}

} // namespace
} // namespace tv::tests
