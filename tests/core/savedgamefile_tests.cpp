// SPDX-License-Identifier: GPL-3.0-or-later
// A save or a bankroll rewrite that cannot finish leaves the file as it was; one that finishes
// keeps every byte it does not write, the file's permissions and a link as a link.

#include "core/savedgame.h"
#include "support/helpers.h"
#include "support/savedgameresult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tv {
namespace {

using tests::contents;
using tests::hex;
using tests::put;

// A saved game of Ann with 300 and 172 bytes of the player's own after record 2.
const QByteArray Old = hex("0800 0300 416E6E") + QByteArray(121, '\xAA') + hex("0800 0300 333030") +
                       QByteArray(165, '\xBB');

// The two file operations, each with the bytes it leaves in Old when it finishes.
struct Operation
{
    const char *what;
    std::function<SavedGameResult(const QString &)> run;
    QByteArray after;
};

const Operation Operations[] = {
    {"save",
     [](const QString &path) {
         return writeSavedGameFile(path, StoredValue::text(QStringLiteral("Jo")),
                                   QStringLiteral("484.5"));
     },
     hex("0800 0200 4A6F 6E") + QByteArray(121, '\xAA') + hex("0800 0500 3438342E35") +
         QByteArray(163, '\xBB')},
    {"bankroll rewrite", [](const QString &path) { return rewriteBankrollFile(path); },
     Old.left(128) + hex("0200 F401") + Old.mid(132)},
};

std::string shown(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// A device that takes `limit` bytes and refuses every write after them.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::ReadWrite); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = qMin(most, m_bytes.size() - pos());
        std::memcpy(data, m_bytes.constData() + pos(), std::size_t(count));
        return count;
    }
    qint64 writeData(const char *data, qint64 count) override
    {
        if (m_written >= m_limit) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        count = qMin(count, m_limit - m_written);
        m_written += count;
        if (pos() + count > m_bytes.size())
            m_bytes.resize(pos() + count);
        std::memcpy(m_bytes.data() + pos(), data, std::size_t(count));
        return count;
    }

private:
    QByteArray m_bytes;
    qint64 m_limit = 0;
    qint64 m_written = 0;
};

TEST(SavedGameDevice, AWriteThatStopsShortIsAFailureAtEveryByte)
{
    // Into an empty device a save writes 135 bytes: the name, the gap up to record 2, the money;
    // the rewrite writes 132.
    const struct
    {
        const char *what;
        std::function<SavedGameResult(QIODevice &)> write;
        qint64 needs;
    } writes[] = {
        {"save",
         [](QIODevice &device) {
             return writeSavedGame(device, StoredValue::text(QStringLiteral("Ann")),
                                   QStringLiteral("500"));
         },
         135},
        {"rewrite", [](QIODevice &device) { return rewriteBankroll(device); }, 132},
    };
    for (const auto &w : writes) {
        for (const qint64 limit :
             {qint64(0), qint64(1), qint64(6), qint64(7), qint64(127), qint64(128), w.needs - 1}) {
            SCOPED_TRACE(std::string(w.what) + " stopped after " + std::to_string(limit));
            FailingDevice device(limit);
            EXPECT_TRUE(told(w.write(device)).contains(QLatin1String("Writing the file failed")));
        }
        FailingDevice device(w.needs);
        EXPECT_EQ(told(w.write(device)), QString()) << w.what;
    }
}

class SavedGameFileWrite : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

// The file system refuses to let any file grow past `limit` bytes, as a full disk does; a
// process limit, so it needs no privileges and no file system of its own.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit lower{limit, m_old.rlim_max};
        m_set = setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

TEST_F(SavedGameFileWrite, AWriteThatCannotFinishLeavesTheFileByteForByte)
{
    const QString game = path("ann.sve");
    for (const Operation &op : Operations) {
        for (const rlim_t limit : {0, 1, 7, 128, 133, 135, 299}) {
            SCOPED_TRACE(std::string(op.what) + " with room for " + std::to_string(limit) +
                         " bytes");
            put(game, Old);
            QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
            QString error;
            {
                FileSizeLimit full(limit);
                ASSERT_TRUE(full.isSet());
                error = told(op.run(game));
            }
            EXPECT_TRUE(error.contains(QLatin1String("Writing the file failed")))
                << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String("ann.sve"))) << error.toStdString();
            EXPECT_EQ(shown(contents(game)), shown(Old));
            EXPECT_EQ(QFileInfo(game).permissions() & 0x7077,
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
            // No half-written copy is left behind either.
            EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("ann.sve")});
        }
        // With room for the whole file it completes.
        FileSizeLimit room(Old.size());
        EXPECT_EQ(told(op.run(game)), QString()) << op.what;
        EXPECT_EQ(shown(contents(game)), shown(op.after)) << op.what;
    }
}

TEST_F(SavedGameFileWrite, KeepsThePermissionsAndEveryByteItDoesNotWrite)
{
    const QString game = path("ann.sve");
    const QFile::Permissions kinds[] = {
        QFile::ReadOwner | QFile::WriteOwner,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
            QFile::ReadOther,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther,
    };
    for (const Operation &op : Operations) {
        for (const QFile::Permissions permissions : kinds) {
            SCOPED_TRACE(std::string(op.what) + " on mode " +
                         QString::number(int(permissions), 16).toStdString());
            put(game, Old);
            ASSERT_TRUE(QFile::setPermissions(game, permissions));
            EXPECT_EQ(told(op.run(game)), QString());
            EXPECT_EQ(shown(contents(game)), shown(op.after));
            // The owner's, the group's and the others' bits (Qt's "user" bits say what this
            // process may do).
            EXPECT_EQ(QFileInfo(game).permissions() & 0x7077, permissions & 0x7077);
        }
    }
}

TEST_F(SavedGameFileWrite, AGameReachedThroughALinkStaysALink)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("games")));
    const QString real = path("games/real.sve");
    const QString link = path("link.sve");
    const QString second = path("second.sve");
    for (const Operation &op : Operations) {
        SCOPED_TRACE(op.what);
        put(real, Old);
        QFile::remove(link);
        QFile::remove(second);
        // A relative link, reached through a second, absolute one.
        ASSERT_EQ(::symlink("games/real.sve", link.toLocal8Bit().constData()), 0);
        ASSERT_TRUE(QFile::link(link, second));
        EXPECT_EQ(told(op.run(second)), QString());
        EXPECT_TRUE(QFileInfo(second).isSymLink());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFile::symLinkTarget(second), link);
        EXPECT_EQ(shown(contents(real)), shown(op.after));
        EXPECT_EQ(entries(path("games")), QStringList{QStringLiteral("real.sve")});
    }

    // A link to a game not saved yet: the save creates the file it names, as the link's own
    // folder would have it.
    const QString dangling = path("new-link.sve");
    ASSERT_TRUE(QFile::link(path("games/new.sve"), dangling));
    EXPECT_EQ(told(writeSavedGameFile(dangling, StoredValue::text(QStringLiteral("Ann")),
                                      QStringLiteral("500"))),
              QString());
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(contents(path("games/new.sve")).left(7), hex("0800 0300 416E6E"));
}

// Runs a step as a user without privileges where the tests run as root, since root writes
// regardless of permission bits. Switches back after the step.
class AsAnOrdinaryUser
{
public:
    static constexpr uid_t Nobody = 65534;

    AsAnOrdinaryUser()
    {
        if (::geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_switched = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
        m_ok = m_switched;
    }
    ~AsAnOrdinaryUser()
    {
        if (m_switched) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    AsAnOrdinaryUser(const AsAnOrdinaryUser &) = delete;
    AsAnOrdinaryUser &operator=(const AsAnOrdinaryUser &) = delete;

    bool isOk() const { return m_ok; }

private:
    bool m_ok = false;
    bool m_switched = false;
};

// The files below belong to that user, so that the bits decide what the user may do.
void giveAway(const QString &path)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), AsAnOrdinaryUser::Nobody,
                          AsAnOrdinaryUser::Nobody),
                  0);
    }
}

TEST_F(SavedGameFileWrite, AReadOnlyFileOrFolderIsRefusedAndKeptAsItWas)
{
    // The folder is passed through on the way to the games.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ExeGroup | QFile::ExeOther);
    const QString folder = path("games");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("games")));
    giveAway(folder);
    const QString game = path("games/ann.sve");
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const auto folderRw = rw | QFile::ExeOwner | QFile::ExeUser;
    const auto folderRo = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
    const struct
    {
        const char *what;
        QFile::Permissions file;
        QFile::Permissions folder;
        const char *says;
    } cases[] = {
        {"a read-only file", QFile::ReadOwner | QFile::ReadUser, folderRw, "cannot be opened"},
        {"a read-only folder", rw, folderRo, "its folder cannot be written to"},
    };
    for (const Operation &op : Operations) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(op.what) + " on " + c.what);
            // The case before left the file or its folder read-only, which binds its owner
            // as well when the tests do not run as root.
            QFile::setPermissions(folder, folderRw);
            QFile::setPermissions(game, rw);
            put(game, Old);
            giveAway(game);
            ASSERT_TRUE(QFile::setPermissions(game, c.file));
            ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
            QString error;
            {
                AsAnOrdinaryUser user;
                if (!user.isOk())
                    GTEST_SKIP() << "cannot act as an ordinary user here";
                error = told(op.run(game));
            }
            EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String("ann.sve"))) << error.toStdString();
            EXPECT_EQ(shown(contents(game)), shown(Old));
            EXPECT_EQ(QFileInfo(game).permissions() & 0x7077, c.file & 0x7077);
            EXPECT_EQ(entries(folder), QStringList{QStringLiteral("ann.sve")});
        }
    }
    QFile::setPermissions(folder, folderRw);
}

} // namespace
} // namespace tv
