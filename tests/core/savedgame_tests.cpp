// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgame.h"
#include "core/windows1252.h"
#include "support/helpers.h"
#include "support/savedgameresult.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

// Readable failure messages for the values under test.
void PrintTo(const SavedGame &game, std::ostream *os)
{
    *os << "{name ";
    PrintTo(game.name, os);
    *os << ", money ";
    PrintTo(game.money, os);
    *os << "}";
}

namespace {

using tests::contents;
using tests::hex;
using tests::put;

// Fills the part of record 1 that a value leaves unused. A new file has zeros there, because a
// write past the end leaves a gap up to record 2 at byte 128.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// Ann with "500", as the Save dialog writes it into a new file.
const QByteArray AnnFile = hex("0800030041 6E6E") + zeros(121) + hex("0800 0300 353030");

// Hex text with a space between bytes, so that a failed comparison prints both files in a form
// that can be read byte by byte.
std::string shown(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

// Runs a write on a buffer that starts with `before` and gives the bytes it leaves.
QByteArray afterWriting(const QByteArray &before,
                        const std::function<SavedGameResult(QIODevice &)> &write, QString *error)
{
    // The buffer works on a copy, so the case's own starting bytes stay as they were and a shared
    // value such as AnnFile can serve many cases.
    QByteArray bytes = before;
    QBuffer buffer(&bytes);
    // ReadWrite without Truncate keeps the bytes already there and starts at position 0. The cases
    // about old tails and longer files depend on that.
    buffer.open(QIODevice::ReadWrite);
    *error = told(write(buffer));
    buffer.close();
    return bytes;
}

// Packs a save into a function that afterWriting can run later on a device of its own.
std::function<SavedGameResult(QIODevice &)> saving(StoredValue name, QString money)
{
    // Captured by value: the function outlives this call inside the case table, so references to
    // the parameters would dangle.
    return [=](QIODevice &device) { return writeSavedGame(device, name, money); };
}

// The bankroll rewrite takes no value from the caller. The cases expect the whole number 500 in
// record 2, stored as F401, which is 0x01F4 with the low byte first.
std::function<SavedGameResult(QIODevice &)> rewriting()
{
    return [](QIODevice &device) { return rewriteBankroll(device); };
}

struct WriteCase
{
    // Also becomes the test's name, so two descriptions must still differ once everything but
    // letters and digits has turned into underscores.
    const char *what;
    // An empty array stands for a new file.
    QByteArray before;
    std::function<SavedGameResult(QIODevice &)> write;
    // The whole file expected afterwards, not just the written part, so a stray write or a changed
    // length fails the case too.
    QByteArray after;
};

// Has to stand in the same namespace as WriteCase: gtest finds it by the type of its argument, and
// without it would print the raw bytes of the struct.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.what;
}

class WriteBytes : public ::testing::TestWithParam<WriteCase>
{
};

// Runs once for each WriteCase below. An empty error text means success, and it is checked first
// so that a refused write shows its reason beside the differing bytes.
TEST_P(WriteBytes, WritesOnlyTheBytesOfTheValues)
{
    const WriteCase &c = GetParam();
    QString error;
    const QByteArray bytes = afterWriting(c.before, c.write, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(shown(bytes), shown(c.after));
}

// The longest name that fits: record 1 has 128 bytes, less 2 for the tag and 2 for the length,
// which leaves 124, or 7C in the length field.
const QString Name124 = QString(124, QLatin1Char('N'));

// Each value starts with a two-byte tag, low byte first: 0 for nothing, 2 for a whole number, 8
// for text. Text adds a two-byte length and then its characters; a whole number is two bytes in
// two's complement, so -2 is FEFF. Record 2 starts at byte 128, and the fill in each case brings
// record 1 to that size: Ann takes 2 + 2 + 3 = 7 bytes and leaves 121. With the money 500 the last
// byte written is number 135, hence the 300 - 135 bytes kept in the longer file.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, WriteBytes,
    ::testing::Values(
        WriteCase{
            "Ann with 500 into a new file", {}, saving(StoredValue::text("Ann"), "500"), AnnFile},
        WriteCase{"money 484.5",
                  {},
                  saving(StoredValue::text("Ann"), "484.5"),
                  hex("0800030041 6E6E") + zeros(121) + hex("0800 0500 3438342E35")},
        WriteCase{"a name of 124 bytes fills record 1",
                  {},
                  saving(StoredValue::text(Name124), "500"),
                  hex("08007C00") + QByteArray(124, 'N') + hex("0800 0300 353030")},
        WriteCase{"Jo over Ann leaves the old 6E after the value", AnnFile,
                  saving(StoredValue::text("Jo"), "500"),
                  hex("08000200 4A6F 6E") + zeros(121) + hex("0800 0300 353030")},
        WriteCase{"the bankroll rewrite leaves record 1 and the old tail", AnnFile, rewriting(),
                  hex("0800030041 6E6E") + zeros(121) + hex("0200 F401 3530 30")},
        WriteCase{"the bankroll rewrite of a file ending in record 1 fills the gap",
                  hex("0800030041 6E6E"), rewriting(),
                  hex("0800030041 6E6E") + zeros(121) + hex("0200 F401")},
        WriteCase{"no name yet is tag 0, money 100",
                  {},
                  saving(StoredValue(), "100"),
                  hex("0000") + zeros(126) + hex("0800 0300 313030")},
        WriteCase{"a whole number as the name",
                  {},
                  saving(StoredValue::whole(-2), "5"),
                  hex("0200 FEFF") + zeros(124) + hex("0800 0100 35")},
        WriteCase{"the empty text is a text of length 0",
                  {},
                  saving(StoredValue::text(""), ""),
                  hex("0800 0000") + zeros(124) + hex("0800 0000")},
        WriteCase{"a longer file keeps its length and every byte not written",
                  QByteArray(300, '\xAA'), saving(StoredValue::text("Ann"), "500"),
                  hex("0800030041 6E6E") + QByteArray(121, '\xAA') + hex("0800 0300 353030") +
                      QByteArray(300 - 135, '\xAA')},
        WriteCase{"text in Windows-1252, ? for what it lacks",
                  {},
                  saving(StoredValue::text(QString::fromUtf8("Zoë €\u65E5\U0001F600")), "500"),
                  hex("0800 0700 5A6FEB2080 3F3F") + zeros(117) + hex("0800 0300 353030")}),
    [](const auto &info) {
        // gtest accepts only letters, digits and underscores here, so "money 484.5" becomes
        // "money_484_5".
        std::string name = info.param.what;
        for (char &c : name) {
            // The cast matters because isalnum is undefined for a negative char, which a byte
            // above 7F is where char is signed.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// Each case has one value of 125 characters, one more than fits, beside one that does. The second
// case is the telling one: the name is fine and comes first in the file, yet it must not be
// written when the money is refused.
TEST(SavedGameWrite, RefusesAValueThatDoesNotFitItsRecordBeforeWritingAnything)
{
    const struct
    {
        StoredValue name;
        QString money;
        // The word that tells which of the two values the message blames; the message must also
        // give the limit, 124.
        const char *says;
    } cases[] = {
        {StoredValue::text(QString(125, QLatin1Char('N'))), "500", "name"},
        {StoredValue::text("Ann"), QString(125, QLatin1Char('9')), "money"},
    };
    for (const auto &c : cases) {
        QString error;
        const QByteArray bytes = afterWriting(AnnFile, saving(c.name, c.money), &error);
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String("124"))) << error.toStdString();
        EXPECT_EQ(shown(bytes), shown(AnnFile)) << c.says;
    }
}

TEST(SavedGameWrite, ReportsADeviceThatRefusesTheWrite)
{
    QByteArray bytes = AnnFile;
    QBuffer buffer(&bytes);
    // A QIODevice opened only for reading returns -1 from write, which stands in for a device that
    // refuses. Both operations have to pass that on as an error.
    buffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(writeSavedGame(buffer, StoredValue::text("Jo"), "500").has_value());
    EXPECT_TRUE(rewriteBankroll(buffer).has_value());
    EXPECT_EQ(bytes, AnnFile);
}

struct ReadCase
{
    const char *what;
    QByteArray bytes;
    // The kind of each value counts as well as its content: the text "500" and the whole number
    // 500 are different results.
    SavedGame game;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReadBytes : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadBytes, GivesBothValuesAsFound)
{
    // QBuffer needs an array it may change, and the test parameter is const.
    QByteArray bytes = GetParam().bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SavedGame game;
    const QString error = told(readSavedGame(buffer, &game));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(game, GetParam().game);
}

// Record 2 may end with its last value byte, without padding to 128. After a rewrite the old
// digits 353030 still follow the whole number and must be ignored. FFFF reads as -1, since whole
// numbers are signed. Byte 81 has no character in Windows-1252 and comes back as U+0081 rather
// than being dropped.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, ReadBytes,
    ::testing::Values(
        ReadCase{"Ann with 500", AnnFile, {StoredValue::text("Ann"), StoredValue::text("500")}},
        ReadCase{"after the rewrite",
                 hex("0800030041 6E6E") + zeros(121) + hex("0200 F401 353030"),
                 {StoredValue::text("Ann"), StoredValue::whole(500)}},
        ReadCase{"nothing and the empty text",
                 hex("0000") + zeros(126) + hex("0800 0000"),
                 {StoredValue(), StoredValue::text("")}},
        ReadCase{"a negative whole number and a name of 124 bytes",
                 hex("08007C00") + QByteArray(124, 'N') + hex("0200 FFFF"),
                 {StoredValue::text(Name124), StoredValue::whole(-1)}},
        ReadCase{"Windows-1252 text, undefined bytes included",
                 hex("0800 0400 80E98199") + zeros(120) + hex("0800 0100 35"),
                 {StoredValue::text(QString::fromUtf8("€é\u0081™")), StoredValue::text("5")}}),
    [](const auto &info) { return "read" + std::to_string(info.index); });

// Each case breaks one thing and keeps the rest plausible. The two bad lengths, 125 and FFFF, are
// followed by 200 bytes, so the file is long enough for the length itself to be what is refused.
// The bad tag in record 1 has a valid record 2 after it, and the bad tag in record 2 follows a
// valid name.
TEST(SavedGameRead, RefusesAFileThatIsNotASavedGameAndHandsBackNothing)
{
    using Reason = SavedGameError::Reason;
    const struct
    {
        const char *what;
        QByteArray bytes;
        Reason reason;
        const char *says;
    } cases[] = {
        {"an empty file", {}, Reason::TooShort, "too short"},
        {"one byte", hex("08"), Reason::TooShort, "too short"},
        {"no record 2", hex("0800030041 6E6E"), Reason::TooShort, "too short"},
        {"record 2 cut inside its tag", hex("0000") + zeros(126) + hex("08"), Reason::TooShort,
         "too short"},
        {"a text cut short", hex("0800 0500 416E6E"), Reason::TooShort, "too short"},
        {"a whole number cut short", hex("0200 F4"), Reason::TooShort, "too short"},
        {"an unknown tag in record 1", hex("0300 0000") + zeros(124) + hex("0000"),
         Reason::UnknownKind, "tag 3"},
        {"an unknown tag in record 2", AnnFile.left(128) + hex("0B00 0100"), Reason::UnknownKind,
         "tag 11"},
        {"a length past the record", hex("0800 7D00") + QByteArray(200, 'x'),
         Reason::LengthPastRecord, "125"},
        {"a length that reads as negative", hex("0800 FFFF") + QByteArray(200, 'x'),
         Reason::LengthPastRecord, "runs past"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Filled beforehand so that a partial result would show. With tag 11 in record 2 the name
        // Ann can already be read, but it must not reach the caller's game.
        SavedGame game{StoredValue::text("kept"), StoredValue::text("kept")};
        const SavedGameResult error = readSavedGame(buffer, &game);
        // ASSERT rather than EXPECT, because the lines below dereference the result.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_TRUE(error->message.contains(QLatin1String(c.says))) << error->message.toStdString();
        EXPECT_EQ(game, (SavedGame{StoredValue::text("kept"), StoredValue::text("kept")}));
    }
}

// Reading a file and saving it again must not change a name, so all 256 bytes need a character of
// their own, including those the code page leaves undefined.
TEST(Windows1252, EveryByteReadsBackAsItself)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
    // The round trip would also hold for plain Latin-1. These characters pin the real table: 80,
    // 8A and 9F differ between the two, while A0 and FF are the same in both.
    EXPECT_EQ(fromWindows1252(hex("80 8A 9F A0 FF")), QString::fromUtf8("€Š\u0178\u00A0ÿ"));
}

TEST(Windows1252, WritesAQuestionMarkForEachCharacterItLacks)
{
    // C1 controls that the code page gives other characters, a Greek letter, a character outside
    // the basic plane, and a stray surrogate.
    const QString text = QString::fromUtf8("a\u0080\u0099\u03A9\U0001F600b") + QChar(0xD800);
    // Four marks between a and b: one each for U+0080, U+0099 and the Greek letter, and a single
    // one for the emoji although it takes two UTF-16 units. The last mark is the lone surrogate.
    EXPECT_EQ(toWindows1252(text), QByteArray("a????b?"));
}

// The same operations on real files.
class SavedGameFile : public ::testing::Test
{
protected:
    // Only builds the name; nothing is created.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // gtest makes a new fixture for each test, so each starts with an empty folder, which is
    // removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(SavedGameFile, WritesReadsAndRewritesInPlace)
{
    const QString game = path("ann.sve");
    ASSERT_EQ(told(writeSavedGameFile(game, StoredValue::text("Ann"), "500")), QString());
    EXPECT_EQ(shown(contents(game)), shown(AnnFile));

    // A longer file is not shortened by saving over it.
    put(game, AnnFile + QByteArray(50, 'z'));
    ASSERT_EQ(told(writeSavedGameFile(game, StoredValue::text("Jo"), "484.5")), QString());
    // The new record 2 takes 9 bytes where the old one took 7, so it runs over two of the 50 z and
    // 48 remain.
    EXPECT_EQ(shown(contents(game)), shown(hex("08000200 4A6F 6E") + zeros(121) +
                                           hex("0800 0500 3438342E35") + QByteArray(48, 'z')));

    // Replaces only the first four bytes of record 2, tag and length, with 0200 F401. The old
    // characters of 484.5 stay behind it, and the read below must give 500 regardless.
    ASSERT_EQ(told(rewriteBankrollFile(game)), QString());
    EXPECT_EQ(shown(contents(game)), shown(hex("08000200 4A6F 6E") + zeros(121) +
                                           hex("0200 F401 3438342E35") + QByteArray(48, 'z')));

    SavedGame read;
    ASSERT_EQ(told(readSavedGameFile(game, &read)), QString());
    EXPECT_EQ(read, (SavedGame{StoredValue::text("Jo"), StoredValue::whole(500)}));
}

TEST_F(SavedGameFile, ReadingAFileThatDoesNotExistSaysSoAndCreatesNone)
{
    SavedGame read;
    const SavedGameResult result = readSavedGameFile(path("none.sve"), &read);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->reason, SavedGameError::Reason::Missing);
    const QString error = told(result);
    EXPECT_TRUE(error.contains(QLatin1String("does not exist"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("none.sve"))) << error.toStdString();
    // Opening a QFile in a mode that allows writing would create it, so a read has to leave the
    // folder without a new file.
    EXPECT_FALSE(QFile::exists(path("none.sve")));
}

// The length must be checked before the file is opened for writing; otherwise a refused save would
// leave an empty game behind.
TEST_F(SavedGameFile, AValueThatDoesNotFitCreatesNoFile)
{
    const SavedGameResult error =
        writeSavedGameFile(path("long.sve"), StoredValue::text(QString(200, 'x')), "500");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, SavedGameError::Reason::TooLong);
    EXPECT_FALSE(QFile::exists(path("long.sve")));
}

TEST_F(SavedGameFile, ReportsWhatTheSystemRefuses)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.sve")));
    const QString folder = path("folder.sve");
    const QString nowhere = path("missing/game.sve");
    SavedGame read;
    // One target exists but is a folder, the other lies in a folder that does not exist. All three
    // operations must report an error for both, and none may create the path.
    for (const QString &target : {folder, nowhere}) {
        EXPECT_TRUE(writeSavedGameFile(target, StoredValue::text("Ann"), "500").has_value())
            << target.toStdString();
        EXPECT_TRUE(rewriteBankrollFile(target).has_value()) << target.toStdString();
        EXPECT_TRUE(readSavedGameFile(target, &read).has_value()) << target.toStdString();
    }
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A pipe, a device or a folder is refused by name before it is opened: opening a pipe to read
// would wait for a writer for ever, with the whole game stopped.
TEST_F(SavedGameFile, WhatIsNotAnOrdinaryFileIsRefusedUnopened)
{
    const QString pipe = path("pipe.sve");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.sve")));
    // The link is an entry of its own, so the check has to look at what it leads to and not at the
    // link.
    const QString linkToPipe = path("link.sve");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    QStringList targets = {pipe, linkToPipe, path("folder.sve")};
    if (QFileInfo::exists(QStringLiteral("/dev/null")))
        targets << QStringLiteral("/dev/null");
    for (const QString &target : targets) {
        // The read runs on a second thread so that a blocked open can be noticed here instead of
        // hanging the test run. The target is copied into the lambda, which keeps its own
        // SavedGame.
        auto reading = std::async(std::launch::async, [target] {
            SavedGame read;
            return readSavedGameFile(target, &read);
        });
        // On a timeout the failure is recorded but the test goes on: the thread must be released
        // first, since both get() and the destructor of a future from std::async wait for it.
        if (reading.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
            ADD_FAILURE() << target.toStdString() << " was opened and blocked the read";
            // A writer that comes and goes lets the blocked open return.
            const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing fails with -1 when no reader has the pipe open, so
            // there may be nothing to close.
            if (writer >= 0)
                ::close(writer);
        }
        const SavedGameResult error = reading.get();
        ASSERT_TRUE(error.has_value()) << target.toStdString();
        EXPECT_EQ(error->reason, SavedGameError::Reason::NotAFile) << target.toStdString();
        // The message names the path the caller gave, so for the link it starts with link.sve and
        // not with the pipe behind it.
        EXPECT_TRUE(error->message.startsWith(QDir::toNativeSeparators(target)) &&
                    error->message.contains(QLatin1String("not an ordinary file")))
            << target.toStdString() << ": " << error->message.toStdString();
    }
}

TEST_F(SavedGameFile, AFullDiskIsAFailedWriteNotASuccess)
{
    // Linux offers this device: each write to it fails with ENOSPC, as on a full disk. Other
    // systems may lack it, and then the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    const QString full = path("full.sve");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    const SavedGameResult error = writeSavedGameFile(full, StoredValue::text("Ann"), "500");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, SavedGameError::Reason::WriteFailed);
    // The system's own reason has to reach the message, not just the fact that the write failed.
    EXPECT_TRUE(error->message.contains(QLatin1String("No space"))) << error->message.toStdString();
    // The money record lies past the start of the device, which cannot seek.
    EXPECT_TRUE(rewriteBankrollFile(full).has_value());
}

} // namespace
} // namespace tv
