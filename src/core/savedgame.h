// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/storedvalue.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace tv {

// A saved game is a file of 128-byte records numbered from 1, each holding one stored value at
// its start: a 16-bit little-endian tag (0 nothing, 2 whole number, 8 text), then for a whole
// number its 16 bits, for a text a 16-bit length and that many bytes in Windows-1252. Record 1
// holds the player's name, record 2 the money.
//
// Records are written in place: a file is never truncated, and only the bytes of the values
// written change. Every function here returns nothing on success and otherwise why it failed,
// with the words for the player, and checks everything it can before it writes or hands back
// anything.

constexpr int RecordSize = 128;
constexpr int NameRecord = 1;
constexpr int MoneyRecord = 2;
// A text value has 4 bytes of tag and length in front of it.
constexpr int MaxTextBytes = RecordSize - 4;

enum class ValueTag : quint16 { Nothing = 0, Whole = 2, Text = 8 };

// Why an operation on a saved game failed, and what the player is told of it.
struct SavedGameError
{
    enum class Reason {
        Missing,          // no file of that name to read
        CannotOpen,       // the system will not open, create or replace the file
        NotAFile,         // a device or a pipe, which cannot hold a saved game
        TooShort,         // the file ends before a value
        UnknownKind,      // a value with a tag other than 0, 2 and 8
        LengthPastRecord, // a text whose length runs past its record
        TooLong,          // a value that does not fit into its record
        ReadFailed,       // the system refuses a read or a move within the file
        WriteFailed,      // the system refuses a write, or keeping the file's permissions
        NoAmount,         // a money record that holds no amount (Load only)
        LinkLoop,         // a symbolic link that leads round to itself, and so to no file
        NameTooLong,      // a name longer than the system allows
    };
    Reason reason;
    // The player's words; they name the file where one was opened.
    QString message;
};

// Nothing on success.
using SavedGameResult = std::optional<SavedGameError>;

struct SavedGame
{
    StoredValue name;
    StoredValue money;

    friend bool operator==(const SavedGame &, const SavedGame &) = default;
};

// The bytes of a stored value in a record; TooLong when it does not fit into one.
SavedGameResult encodeValue(const StoredValue &value, QByteArray *bytes);

// The three operations on a saved game, on any random-access device open for the purpose. A
// record past the end of the device is reached by filling the gap with zero bytes. Reading
// accepts any of the three kinds of value in either record.
SavedGameResult writeSavedGame(QIODevice &device, const StoredValue &name, const QString &money);
SavedGameResult readSavedGame(QIODevice &device, SavedGame *game);
SavedGameResult rewriteBankroll(QIODevice &device);

// The same on a file by path. Writing opens the file for reading and writing (creating it when
// missing, never truncating it); reading opens it for reading only and reports a missing file
// instead of creating one (Missing). Reading a file is what Load does, so it also refuses a game
// whose money is no amount the game would write: nothing, or a text that is no plain decimal
// (NoAmount); a whole number is always one. A link that leads round to itself (LinkLoop) and a
// name the system cannot hold (NameTooLong) are refused by all three. Their messages name the
// file.
SavedGameResult writeSavedGameFile(const QString &path, const StoredValue &name,
                                   const QString &money);
SavedGameResult readSavedGameFile(const QString &path, SavedGame *game);
SavedGameResult rewriteBankrollFile(const QString &path);

} // namespace tv
