// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/storedvalue.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tv {

// A saved game is a file of 128-byte records numbered from 1, each holding one stored value at
// its start: a 16-bit little-endian tag (0 nothing, 2 whole number, 8 text), then for a whole
// number its 16 bits, for a text a 16-bit length and that many bytes in Windows-1252. Record 1
// holds the player's name, record 2 the money.
//
// Records are written in place: a file is never truncated, and only the bytes of the values
// written change. Every function here returns an error text for the player, empty on success,
// and checks everything it can before it writes or hands back anything.

constexpr int RecordSize = 128;
constexpr int NameRecord = 1;
constexpr int MoneyRecord = 2;
// A text value has 4 bytes of tag and length in front of it.
constexpr int MaxTextBytes = RecordSize - 4;

enum class ValueTag : quint16 { Nothing = 0, Whole = 2, Text = 8 };

struct SavedGame
{
    StoredValue name;
    StoredValue money;

    friend bool operator==(const SavedGame &, const SavedGame &) = default;
};

// The bytes of a stored value in a record; an error when it does not fit into one.
QString encodeValue(const StoredValue &value, QByteArray *bytes);

// Record level, on any random-access device open for the purpose. A record past the end of the
// device is reached by filling the gap with zero bytes.
QString writeRecord(QIODevice &device, int record, const QByteArray &bytes);
QString readRecord(QIODevice &device, int record, StoredValue *value);

// The three operations on a saved game, on a device.
QString writeSavedGame(QIODevice &device, const StoredValue &name, const QString &money);
QString readSavedGame(QIODevice &device, SavedGame *game);
QString rewriteBankroll(QIODevice &device);

// The same on a file by path. Writing opens the file for reading and writing (creating it when
// missing, never truncating it); reading opens it for reading only and reports a missing file
// instead of creating one. The error texts name the file.
QString writeSavedGameFile(const QString &path, const StoredValue &name, const QString &money);
QString readSavedGameFile(const QString &path, SavedGame *game);
QString rewriteBankrollFile(const QString &path);

} // namespace tv
