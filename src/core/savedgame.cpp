// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgame.h"

#include "core/amount.h"
#include "core/handrules.h"
#include "core/windows1252.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QtEndian>
#include <functional>

namespace tv {

namespace {

qint64 offsetOf(int record)
{
    return qint64(record - 1) * RecordSize;
}

void appendWord(QByteArray *bytes, quint16 word)
{
    bytes->append(static_cast<char>(word & 0xFF));
    bytes->append(static_cast<char>(word >> 8));
}

using Reason = SavedGameError::Reason;

SavedGameError writeFailure(const QIODevice &device)
{
    return {Reason::WriteFailed,
            QCoreApplication::translate("SavedGame", "Writing the file failed: %1")
                .arg(device.errorString())};
}

SavedGameError readFailure(const QIODevice &device)
{
    return {Reason::ReadFailed,
            QCoreApplication::translate("SavedGame", "Reading the file failed: %1")
                .arg(device.errorString())};
}

SavedGameError notRandomAccess()
{
    return {Reason::NotAFile,
            QCoreApplication::translate(
                "SavedGame", "This is not an ordinary file, so it cannot hold a saved game.")};
}

SavedGameError cannotOpen(const QFileDevice &file)
{
    return {Reason::CannotOpen,
            QCoreApplication::translate("SavedGame", "The file cannot be opened: %1")
                .arg(file.errorString())};
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

SavedGameError tooShort(int record)
{
    return {Reason::TooShort, QCoreApplication::translate(
                                  "SavedGame", "The file ends before the value of record %1, so "
                                               "it is too short to be a saved game.")
                                  .arg(record)};
}

// Moves to the start of a record. A reader or writer that is already there does not seek, so a
// device that cannot seek still gets as far as its first record and reports its own error.
SavedGameResult seekRecord(QIODevice &device, int record)
{
    const qint64 offset = offsetOf(record);
    if (device.pos() == offset)
        return {};
    if (device.isSequential())
        return notRandomAccess();
    if (!device.seek(offset))
        return SavedGameError{Reason::ReadFailed, QCoreApplication::translate(
                                                      "SavedGame", "Moving to record %1 failed: %2")
                                                      .arg(record)
                                                      .arg(device.errorString())};
    return {};
}

// Reads exactly `count` bytes of record `record`.
SavedGameResult readBytes(QIODevice &device, int record, qint64 count, QByteArray *bytes)
{
    bytes->resize(count);
    qint64 done = 0;
    while (done < count) {
        const qint64 got = device.read(bytes->data() + done, count - done);
        if (got < 0)
            return readFailure(device);
        if (got == 0)
            break;
        done += got;
    }
    if (done < count)
        return tooShort(record);
    return {};
}

SavedGameResult readWord(QIODevice &device, int record, quint16 *word)
{
    QByteArray bytes;
    SavedGameResult error = readBytes(device, record, 2, &bytes);
    if (!error)
        *word = qFromLittleEndian<quint16>(bytes.constData());
    return error;
}

// Writes the bytes of a value at the start of a record; a record past the end of the device is
// reached by filling the gap with zero bytes.
SavedGameResult writeRecord(QIODevice &device, int record, const QByteArray &bytes)
{
    const qint64 offset = offsetOf(record);
    if (device.pos() != offset && !device.isSequential() && device.size() < offset) {
        // Past the end: fill the gap, whatever the device would leave there by itself.
        if (!device.seek(device.size()))
            return SavedGameError{
                Reason::WriteFailed,
                QCoreApplication::translate("SavedGame", "Moving to the end of the file failed: %1")
                    .arg(device.errorString())};
        if (!writeAll(device, QByteArray(offset - device.pos(), '\0')))
            return writeFailure(device);
    }
    if (SavedGameResult error = seekRecord(device, record))
        return error;
    if (!writeAll(device, bytes))
        return writeFailure(device);
    return {};
}

// Reads the stored value at the start of a record.
SavedGameResult readRecord(QIODevice &device, int record, StoredValue *value)
{
    if (!device.isSequential() && device.size() < offsetOf(record))
        return tooShort(record);
    if (SavedGameResult error = seekRecord(device, record))
        return error;
    quint16 tag = 0;
    if (SavedGameResult error = readWord(device, record, &tag))
        return error;
    switch (ValueTag(tag)) {
    case ValueTag::Nothing:
        *value = StoredValue();
        return {};
    case ValueTag::Whole: {
        quint16 word = 0;
        if (SavedGameResult error = readWord(device, record, &word))
            return error;
        *value = StoredValue::whole(static_cast<qint16>(word));
        return {};
    }
    case ValueTag::Text: {
        quint16 length = 0;
        if (SavedGameResult error = readWord(device, record, &length))
            return error;
        // Read as a signed number the length would be negative from 0x8000 on; either way it
        // runs past the record.
        if (length > MaxTextBytes)
            return SavedGameError{
                Reason::LengthPastRecord,
                QCoreApplication::translate("SavedGame",
                                            "Record %1 of the file gives a text length of %n "
                                            "bytes, which runs past the record, so it is not a "
                                            "saved game.",
                                            nullptr, length)
                    .arg(record)};
        QByteArray text;
        if (SavedGameResult error = readBytes(device, record, length, &text))
            return error;
        *value = StoredValue::text(fromWindows1252(text));
        return {};
    }
    }
    return SavedGameError{Reason::UnknownKind,
                          QCoreApplication::translate(
                              "SavedGame",
                              "Record %1 of the file holds a value of an unknown kind (tag %2), so "
                              "it is not a saved game.")
                              .arg(record)
                              .arg(tag)};
}

SavedGameResult writeEncoded(QIODevice &device, const QByteArray &nameBytes,
                             const QByteArray &moneyBytes)
{
    if (SavedGameResult error = writeRecord(device, NameRecord, nameBytes))
        return error;
    return writeRecord(device, MoneyRecord, moneyBytes);
}

// The player is told which file it was.
SavedGameError inFile(const QString &path, SavedGameError error)
{
    error.message = QDir::toNativeSeparators(path) + QLatin1Char('\n') + error.message;
    return error;
}

// The errors a write leaves until the data reaches the system, checked before the file counts
// as written. QFile::close() drops the error of its own flush, so flush first.
SavedGameResult finishWriting(QFile &file)
{
    if (!file.flush())
        return writeFailure(file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return writeFailure(file);
    return {};
}

SavedGameResult encodeSavedGame(const StoredValue &name, const QString &money,
                                QByteArray *nameBytes, QByteArray *moneyBytes)
{
    if (SavedGameResult error = encodeValue(name, nameBytes)) {
        error->message =
            QCoreApplication::translate("SavedGame", "The player's name is too long. %1")
                .arg(error->message);
        return error;
    }
    if (SavedGameResult error = encodeValue(StoredValue::text(money), moneyBytes)) {
        error->message = QCoreApplication::translate("SavedGame", "The money is too long. %1")
                             .arg(error->message);
        return error;
    }
    return {};
}

// Opened for reading and writing so that nothing is truncated, and unbuffered so that the
// system's answer to each write (a full disk, say) comes back from that write.
constexpr QIODevice::OpenMode WriteInPlace = QIODevice::ReadWrite | QIODevice::Unbuffered;

using Write = std::function<SavedGameResult(QIODevice &)>;

// The links the system itself follows in a row before it gives up on a path.
constexpr int LinksFollowed = 40;

// The file a write lands in: the end of a chain of symbolic links, so that a saved game reached
// through a link stays a link and its target gets the new bytes. Nothing for a chain that leads
// round to itself, or runs on further than the system follows links: it ends in no file.
std::optional<QString> linkTarget(const QString &path)
{
    QString target = path;
    for (int links = 0; links <= LinksFollowed; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return std::nullopt;
}

SavedGameError linkLoop()
{
    return {Reason::LinkLoop,
            QCoreApplication::translate("SavedGame",
                                        "The file is a symbolic link that leads round in a loop, "
                                        "so it leads to no file.")};
}

// The longest name of a file or folder, in bytes, that the system's file systems hold, and the
// longest path it takes (the Linux NAME_MAX and PATH_MAX, less the closing zero of the latter).
constexpr qsizetype LongestName = 255;
constexpr qsizetype LongestPath = 4095;

// A name the system cannot hold is told as what it is: writing a file of that name would fail
// as an unnamed error, and reading it would say there is no such file.
SavedGameResult checkPathLength(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    bool tooLong = bytes.size() > LongestPath;
    for (const QByteArray &part : bytes.split('/'))
        tooLong = tooLong || part.size() > LongestName;
    if (!tooLong)
        return {};
    return inFile(path, {Reason::NameTooLong,
                         QCoreApplication::translate(
                             "SavedGame", "The name is longer than the system allows: a file's "
                                          "name holds at most %1 bytes, a whole path %2.")
                             .arg(LongestName)
                             .arg(LongestPath)});
}

// The money a game that loads must have: an amount the game would write. Nothing, or a text that
// is no plain decimal, would read as no money at all, and the game would go on from there to
// rewrite a file that is no saved game of its own.
bool holdsAmount(const StoredValue &money)
{
    switch (money.kind()) {
    case StoredValue::Kind::Nothing:
        return false;
    case StoredValue::Kind::Whole:
        return true;
    case StoredValue::Kind::Text:
        return amountValue(money.textValue()).has_value();
    }
    return false;
}

// Something that is not a file cannot be replaced by one (a device, say): it is written in place,
// and reports its own errors.
SavedGameResult writeInPlace(const QString &path, const Write &write)
{
    QFile file(path);
    if (!file.open(WriteInPlace))
        return inFile(path, cannotOpen(file));
    if (SavedGameResult error = write(file))
        return inFile(path, *error);
    if (SavedGameResult error = finishWriting(file))
        return inFile(path, *error);
    return {};
}

// Writes a saved game as a whole. The operation runs on a copy of the file's bytes, so every byte
// it does not write is kept, and the copy then takes the file's place in one step (with the
// file's permissions): a write that cannot finish, for a full disk, an I/O error or a removed
// stick, leaves the old file exactly as it was.
SavedGameResult writeWholeFile(const QString &path, const Write &write)
{
    if (SavedGameResult error = checkPathLength(path))
        return error;
    const std::optional<QString> followed = linkTarget(path);
    if (!followed)
        return inFile(path, linkLoop());
    const QString target = *followed;
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return writeInPlace(path, write);

    QByteArray bytes;
    QFileDevice::Permissions permissions;
    const bool exists = info.exists();
    if (exists) {
        // Opened for writing as well, though only read here, so that a file the player may not
        // write is refused as before, and not replaced by a copy.
        QFile old(target);
        if (!old.open(WriteInPlace))
            return inFile(path, cannotOpen(old));
        bytes = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return inFile(path, readFailure(old));
        permissions = old.permissions();
    }
    QBuffer copy(&bytes);
    copy.open(QIODevice::ReadWrite);
    if (SavedGameResult error = write(copy))
        return inFile(path, *error);
    copy.close();

    // Unbuffered, so that the system's answer to the write comes back from it: commit() would
    // drop the error of a buffered write that fails when flushed, and put a short file in place.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (exists)
            return inFile(path, {Reason::CannotOpen,
                                 QCoreApplication::translate(
                                     "SavedGame", "The file cannot be replaced, since its folder "
                                                  "cannot be written to: %1")
                                     .arg(file.errorString())});
        return inFile(path, cannotOpen(file));
    }
    if (exists && !file.setPermissions(permissions))
        return inFile(path, {Reason::WriteFailed,
                             QCoreApplication::translate(
                                 "SavedGame", "The file's permissions cannot be kept: %1")
                                 .arg(file.errorString())});
    if (!writeAll(file, bytes) || !file.commit())
        return inFile(path, writeFailure(file));
    return {};
}

} // namespace

SavedGameResult encodeValue(const StoredValue &value, QByteArray *bytes)
{
    bytes->clear();
    switch (value.kind()) {
    case StoredValue::Kind::Nothing:
        appendWord(bytes, quint16(ValueTag::Nothing));
        return {};
    case StoredValue::Kind::Whole:
        appendWord(bytes, quint16(ValueTag::Whole));
        appendWord(bytes, static_cast<quint16>(value.wholeNumber()));
        return {};
    case StoredValue::Kind::Text: {
        const QByteArray text = toWindows1252(value.textValue());
        if (text.size() > MaxTextBytes)
            return SavedGameError{Reason::TooLong,
                                  QCoreApplication::translate(
                                      "SavedGame",
                                      "It has %n characters, and a saved game holds at most %1.",
                                      nullptr, int(text.size()))
                                      .arg(MaxTextBytes)};
        appendWord(bytes, quint16(ValueTag::Text));
        appendWord(bytes, static_cast<quint16>(text.size()));
        bytes->append(text);
        return {};
    }
    }
    return {};
}

SavedGameResult writeSavedGame(QIODevice &device, const StoredValue &name, const QString &money)
{
    QByteArray nameBytes;
    QByteArray moneyBytes;
    if (SavedGameResult error = encodeSavedGame(name, money, &nameBytes, &moneyBytes))
        return error;
    return writeEncoded(device, nameBytes, moneyBytes);
}

SavedGameResult readSavedGame(QIODevice &device, SavedGame *game)
{
    SavedGame read;
    if (SavedGameResult error = readRecord(device, NameRecord, &read.name))
        return error;
    if (SavedGameResult error = readRecord(device, MoneyRecord, &read.money))
        return error;
    *game = read;
    return {};
}

SavedGameResult rewriteBankroll(QIODevice &device)
{
    QByteArray bytes;
    // The player who ran out starts again from a new game's money.
    encodeValue(StoredValue::whole(static_cast<qint16>(StartingBankroll)), &bytes);
    return writeRecord(device, MoneyRecord, bytes);
}

SavedGameResult writeSavedGameFile(const QString &path, const StoredValue &name,
                                   const QString &money)
{
    // A value that does not fit is refused before the file is created or touched.
    QByteArray nameBytes;
    QByteArray moneyBytes;
    if (SavedGameResult error = encodeSavedGame(name, money, &nameBytes, &moneyBytes))
        return error;
    return writeWholeFile(
        path, [&](QIODevice &device) { return writeEncoded(device, nameBytes, moneyBytes); });
}

SavedGameResult readSavedGameFile(const QString &path, SavedGame *game)
{
    if (SavedGameResult error = checkPathLength(path))
        return error;
    // Opening for reading alone creates nothing, and also lets a read-only saved game load.
    const QFileInfo info(path);
    if (!info.exists() && !linkTarget(path))
        return inFile(path, linkLoop());
    if (!info.exists())
        return inFile(path, {Reason::Missing, QCoreApplication::translate(
                                                  "SavedGame", "There is no saved game of this "
                                                               "name: the file does not exist.")});
    // Opening a pipe waits for a writer, and a device or a folder holds no saved game: each is
    // refused before anything opens it. A symbolic link counts as what it leads to.
    if (!info.isFile())
        return inFile(path, notRandomAccess());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return inFile(path, cannotOpen(file));
    SavedGame read;
    if (SavedGameResult error = readSavedGame(file, &read))
        return inFile(path, *error);
    if (!holdsAmount(read.money))
        return inFile(path, {Reason::NoAmount,
                             QCoreApplication::translate("SavedGame",
                                                         "Record %1 of the file holds no amount of "
                                                         "money, so it is not a saved game.")
                                 .arg(MoneyRecord)});
    *game = read;
    return {};
}

SavedGameResult rewriteBankrollFile(const QString &path)
{
    return writeWholeFile(path, [](QIODevice &device) { return rewriteBankroll(device); });
}

} // namespace tv
