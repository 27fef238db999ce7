// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers every test program shares; QtCore and GoogleTest only, so the tests of the pure rules
// can use them without the windows.

#include "core/storedvalue.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Failure messages show texts as texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tv {

inline void PrintTo(const StoredValue &value, std::ostream *out)
{
    switch (value.kind()) {
    case StoredValue::Kind::Nothing:
        *out << "nothing";
        return;
    case StoredValue::Kind::Whole:
        *out << "whole " << value.wholeNumber();
        return;
    case StoredValue::Kind::Text:
        *out << "text \"" << value.textValue().toStdString() << "\"";
        return;
    }
}

namespace tests {

// The question lose() asks, spelt as the game spells it.
inline const QString LoseQuestion = QStringLiteral(
    "You do not have enouph money to continue playing.  Do you wish to start a new game???");

inline QByteArray hex(const char *bytes)
{
    return QByteArray::fromHex(bytes);
}

// A saved game of two records holding the two encoded values.
inline QByteArray savedGame(const QByteArray &nameValue, const QByteArray &moneyValue)
{
    return nameValue + QByteArray(128 - nameValue.size(), '\0') + moneyValue;
}

// What a file holds; nothing when it cannot be read.
inline QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file afresh with the given bytes.
inline void put(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly))
        << file.toStdString() << ": " << f.errorString().toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << file.toStdString();
}

} // namespace tests
} // namespace tv
