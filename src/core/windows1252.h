// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tv {

// Saved games keep their text in the Windows-1252 code page, so that files stay readable by
// every program that writes the format.

// One byte per character; a character the code page lacks becomes "?".
QByteArray toWindows1252(QStringView text);

// Whether the code page holds the character (a Unicode code point), so that it is stored as it is.
bool inWindows1252(char32_t character);

// The characters of `text` the code page lacks, each once, in the order they first stand; the
// empty text when it holds them all.
QString charactersNotInWindows1252(QStringView text);

// Every byte reads as a character. The five bytes the code page leaves undefined read as the
// control characters of the same number, as Windows reads them, so any text read writes back
// as the same bytes.
QString fromWindows1252(QByteArrayView bytes);

} // namespace tv
